#include "app/AppDelegate.h"
#include "platform/UnixSignalWatcher.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTranslator>

#include <csignal>
#include <memory>

namespace {

bool wantsHeadless(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--headless") == 0)
            return true;
    }
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The interface language the user chose takes effect here, at start-up.
void installTranslator(QCoreApplication& app, const QString& language)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral(":/i18n/vexlo_") + language))
        app.installTranslator(translator);
    else
        delete translator;
}

} // namespace

int main(int argc, char** argv)
{
    std::unique_ptr<QCoreApplication> app;
    if (wantsHeadless(argc, argv))
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QGuiApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vexlo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEXLO_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vexlo download manager"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("headless"), QStringLiteral("Run without windows.")});
    parser.process(*app);

    AppDelegate delegate;
    installTranslator(*app, delegate.settings().language());

    UnixSignalWatcher stopSignals({SIGINT, SIGTERM, SIGHUP});
    QObject::connect(&stopSignals, &UnixSignalWatcher::received, app.get(), &QCoreApplication::quit);
    QObject::connect(app.get(), &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::shutdown);

    auto started = delegate.start();
    return app->exec();
}
