#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "app/CommandServer.h"
#include "app/DemoLauncher.h"
#include "app/DemoSandbox.h"
#include "app/DesktopIntake.h"
#include "app/DesktopShell.h"
#include "app/InstanceClient.h"
#include "app/InterfaceLanguage.h"
#include "app/IslandQualityAsker.h"
#include "app/PromptedQualityAsker.h"
#include "app/RelaunchOnExit.h"
#include "app/SingleInstance.h"
#include "core/EventLoopClock.h"
#include "platform/HeadlessPrompter.h"
#include "platform/UnixSignalWatcher.h"
#include "platform/desktop/GraphicsAcceleration.h"
#include "ui/QmlPrompter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSystemTrayIcon>
#include <QJsonArray>

#include <csignal>
#include <cstdio>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void printLine(std::FILE* stream, const QString& text)
{
    if (!text.isEmpty())
        std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

int print(const QJsonObject& answer)
{
    printLine(stdout, answer.value(u"output"_s).toString());
    printLine(stderr, answer.value(u"errors"_s).toString());
    return answer.value(u"exitCode"_s).toInt();
}

// How long to wait for the answer. Hashing a large file or installing the components
// takes as long as it takes: those wait while the instance holds the connection.
QDeadlineTimer patience(const QJsonObject& request)
{
    const QString command = request.value(u"command"_s).toString();
    if (command == u"verify"_s || command == u"components"_s)
        return QDeadlineTimer(QDeadlineTimer::Forever);
    return QDeadlineTimer(30000);
}

// A second `vexlo`: hand the request to the running one.
int runClient(const QJsonObject& request)
{
    const auto progress = [](const QString& text) {
        printLine(stdout, text);
        std::fflush(stdout);
    };
    auto answer = InstanceClient::send(request, patience(request), progress);
    if (!answer && CommandLine::startsInstance(request)) {
        // In a desktop session the program that starts is the desktop one, with its
        // clipboard and shortcut: a headless one would hold the lock and keep it out.
        if (!InstanceClient::launch(QCoreApplication::applicationFilePath(), hasDisplay())) {
            std::fprintf(stderr, "vexlo: Vexlo could not be started\n");
            return 1;
        }
        answer = InstanceClient::send(request, patience(request), progress);
    }
    if (!answer) {
        std::fprintf(stderr, "Vexlo is not running\n");
        return 1;
    }
    return print(*answer);
}

void prepareDesktop()
{
    // Fusion follows the desktop's palette, light or dark.
    QApplication::setStyle(u"Fusion"_s);
    QQuickStyle::setStyle(u"Fusion"_s);
    QGuiApplication::setDesktopFileName(u"com.ombrel.vexlo"_s);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Without a graphics processor, OpenGL is Mesa drawing in software, slower and far
    // heavier than Qt Quick's own software renderer. A choice made in the environment stays.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && !qEnvironmentVariableIsSet("QSG_RHI_BACKEND")
        && !GraphicsAcceleration::available())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void nameApplication()
{
    QCoreApplication::setApplicationName(u"Vexlo"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(VEXLO_VERSION));
}

// A demo runs beside any real Vexlo without a word to it: no single-instance lock,
// no command socket, nothing of the user's read or written.
int runDemo(int argc, char** argv, const DemoMode::Options& options)
{
    if (!hasDisplay()) {
        std::fprintf(stderr, "vexlo: the demo needs a display\n");
        return 2;
    }
    const DemoSandbox sandbox;
    QApplication app(argc, argv);
    prepareDesktop();
    nameApplication();
    DemoLauncher::forceAppearance(options);
    QmlPrompter dialogs;
    AppDelegate delegate(dialogs);
    DesktopShell shell(delegate, dialogs, nullptr);
    DemoLauncher launcher(delegate, shell, options);
    UnixSignalWatcher stopSignals({SIGINT, SIGTERM, SIGHUP});
    QObject::connect(&stopSignals, &UnixSignalWatcher::received, &app, &QCoreApplication::quit);
    QObject::connect(&delegate, &AppDelegate::quitRequested, &app, &QCoreApplication::quit);
    launcher.launch();
    return app.exec();
}

QStringList rawArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    const QStringList arguments = rawArguments(argc, argv);
    const CommandLine::Invocation invocation = CommandLine::parse(arguments, QDir::currentPath());
    switch (invocation.action) {
    case CommandLine::Invocation::Action::help:
        std::printf("%s\n", qPrintable(CommandLine::usage()));
        return 0;
    case CommandLine::Invocation::Action::version:
        std::printf("vexlo %s\n", VEXLO_VERSION);
        return 0;
    case CommandLine::Invocation::Action::error:
        std::fprintf(stderr, "vexlo: %s\nTry \u201Cvexlo --help\u201D.\n", invocation.error.toLocal8Bit().constData());
        return 2;
    case CommandLine::Invocation::Action::startProgram:
    case CommandLine::Invocation::Action::request:
        break;
    }
    if (invocation.demo)
        return runDemo(argc, argv, DemoMode::fromArguments(arguments));
    const bool isRequest = invocation.action == CommandLine::Invocation::Action::request;
    const QString command = invocation.request.value(u"command"_s).toString();
    // A command for the running instance needs no display; opening links may start one.
    const bool commandOnly = isRequest && command != u"open"_s;

    std::unique_ptr<QCoreApplication> app;
    if (commandOnly || invocation.headless || !hasDisplay())
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    const bool desktop = qobject_cast<QApplication*>(app.get()) != nullptr;
    if (desktop)
        prepareDesktop();
    nameApplication();

    // Made before the lock, so that it acts once the lock is released.
    RelaunchOnExit relaunch(QCoreApplication::applicationFilePath());
    SingleInstance instance;
    if (commandOnly || !instance.acquire()) {
        if (isRequest)
            return runClient(invocation.request);
        return runClient(QJsonObject {{u"command"_s, u"open"_s}, {u"arguments"_s, QJsonArray {u"vexlo://open"_s}}});
    }

    // The language chosen in the settings, for this whole run: a new choice applies at the next start.
    const InterfaceLanguage language(AppSettings::storedLanguage(AppDelegate::settingsPath()));

    // Without a display nobody can answer a question; with one, dialogs ask.
    QmlPrompter dialogs;
    EventLoopClock questionClock;
    HeadlessPrompter defaults(questionClock);
    Prompter& prompter = desktop ? static_cast<Prompter&>(dialogs) : defaults;
    // New videos ask in the drop zone's island once it is there (showIn), and in a
    // window of their own while it is not or cannot show the question.
    PromptedQualityAsker qualityWindow(dialogs);
    IslandQualityAsker qualityQuestion(qualityWindow);
    AppDelegate delegate(prompter, desktop ? &qualityQuestion : nullptr);
    qualityWindow.answerTo(delegate.manager());
    CommandServer commands(delegate);
    instance.setHandler([&commands](const QJsonObject& request, SingleInstance::Reply reply) {
        [](CommandServer& commands, QJsonObject request, SingleInstance::Reply reply) -> QCoro::Task<> {
            const auto progress = [reply](const QString& text) {
                reply(QJsonObject {{SingleInstance::progressKey, text}});
            };
            reply(co_await commands.run(request, progress));
        }(commands, request, std::move(reply));
    });

    UnixSignalWatcher stopSignals({SIGINT, SIGTERM, SIGHUP});
    QObject::connect(&stopSignals, &UnixSignalWatcher::received, app.get(), &QCoreApplication::quit);
    QObject::connect(&commands, &CommandServer::quitRequested, app.get(), &QCoreApplication::quit);
    QObject::connect(&delegate, &AppDelegate::quitRequested, app.get(), &QCoreApplication::quit);
    QObject::connect(app.get(), &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::shutdown);

    // The clipboard, the global shortcut and the windows belong to a desktop session.
    std::unique_ptr<DesktopIntake> desktopIntake;
    std::unique_ptr<DesktopShell> shell;
    if (desktop) {
        desktopIntake = std::make_unique<DesktopIntake>(
            delegate.settings(), delegate.intake(), delegate.notifier(), delegate.clock());
        QObject::connect(&delegate, &AppDelegate::booted, desktopIntake.get(), &DesktopIntake::start);
        shell = std::make_unique<DesktopShell>(delegate, dialogs, &desktopIntake->clipboardWatcher());
        QObject::connect(shell->context().settingsActions(), &SettingsActions::restartRequested, app.get(),
                         [&relaunch, &app] {
                             relaunch.arm();
                             app->quit();
                         });
        // The shortcut with no link on the clipboard opens the add window instead.
        QObject::connect(&desktopIntake->hotkey(), &HotkeyManager::addWindowRequested, &shell->windows(),
                         [&windows = shell->windows()] { windows.showAdd(); });
        shell->context().setUnavailable(
            shell->dropZone().controller().unavailableReason(), desktopIntake->hotkey().unavailableReason());
        // Questions and announcements go to the island while the drop zone is on.
        qualityQuestion.showIn(shell->dropZone().controller());
        desktopIntake->announcer().showIn(shell->dropZone().controller());
        shell->start(QSystemTrayIcon::isSystemTrayAvailable());
    }

    delegate.start();
    if (isRequest)
        commands.run(invocation.request);
    return app->exec();
}
