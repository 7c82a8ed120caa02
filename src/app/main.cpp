#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "app/CommandServer.h"
#include "app/DesktopIntake.h"
#include "app/DesktopShell.h"
#include "app/InstanceClient.h"
#include "app/SingleInstance.h"
#include "platform/HeadlessPrompter.h"
#include "platform/UnixSignalWatcher.h"
#include "ui/QmlPrompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QApplication>
#include <QQuickStyle>
#include <QSystemTrayIcon>
#include <QJsonArray>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

bool wantsHeadless(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--headless") == 0)
            return true;
    }
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool wantsHelp(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0)
            return true;
    }
    return false;
}

// The interface language the user chose takes effect here, at start-up.
void installTranslator(QCoreApplication& app, const QString& language)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(u":/i18n/vexlo_"_s + language))
        app.installTranslator(translator);
    else
        delete translator;
}

int print(const QJsonObject& answer)
{
    const QByteArray output = answer.value(u"output"_s).toString().toUtf8();
    if (!output.isEmpty())
        std::printf("%s\n", output.constData());
    return answer.value(u"exitCode"_s).toInt();
}

// A second `vexlo`: hand the request to the running one.
int runClient(const QJsonObject& request)
{
    auto answer = InstanceClient::send(request);
    if (!answer && CommandLine::startsInstance(request)) {
        if (!InstanceClient::launchHeadless(QCoreApplication::applicationFilePath())) {
            std::fprintf(stderr, "Vexlo could not be started\n");
            return 1;
        }
        answer = InstanceClient::send(request);
    }
    if (!answer) {
        std::fprintf(stderr, "Vexlo is not running\n");
        return 1;
    }
    return print(*answer);
}

} // namespace

int main(int argc, char** argv)
{
    if (wantsHelp(argc, argv)) {
        std::printf("%s\n", qPrintable(CommandLine::usage()));
        return 0;
    }
    std::unique_ptr<QCoreApplication> app;
    if (wantsHeadless(argc, argv))
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    const bool desktop = qobject_cast<QApplication*>(app.get()) != nullptr;
    if (desktop) {
        // Fusion follows the desktop's palette, light or dark.
        QApplication::setStyle(u"Fusion"_s);
        QQuickStyle::setStyle(u"Fusion"_s);
        QGuiApplication::setDesktopFileName(u"com.ombrel.vexlo"_s);
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    QCoreApplication::setApplicationName(u"Vexlo"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(VEXLO_VERSION));

    const auto request = CommandLine::request(QCoreApplication::arguments(), QDir::currentPath());
    SingleInstance instance;
    const bool commandOnly = request && request->value(u"command"_s).toString() != u"open"_s;
    if (commandOnly || !instance.acquire())
        return request ? runClient(*request) : runClient(QJsonObject {{u"command"_s, u"open"_s},
                                                                      {u"arguments"_s, QJsonArray {u"vexlo://open"_s}}});

    // Without a display nobody can answer a question; with one, dialogs ask.
    QmlPrompter dialogs;
    HeadlessPrompter defaults;
    Prompter& prompter = desktop ? static_cast<Prompter&>(dialogs) : defaults;
    AppDelegate delegate(prompter);
    installTranslator(*app, delegate.settings().language());
    CommandServer commands(delegate);
    instance.setHandler([&commands](const QJsonObject& request, SingleInstance::Reply reply) {
        [](CommandServer& commands, QJsonObject request, SingleInstance::Reply reply) -> QCoro::Task<> {
            reply(co_await commands.run(request));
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
        shell = std::make_unique<DesktopShell>(delegate, dialogs);
        shell->start(QSystemTrayIcon::isSystemTrayAvailable());
    }

    delegate.start();
    if (request)
        commands.run(*request);
    return app->exec();
}
