// A separate program that puts something on the X clipboard and keeps it there,
// as a browser or a password manager would, until its standard input closes. Its
// window takes the focus, as the program a person copies from is the one in front.
//   vexlo-test-clipboard-owner TEXT [--hint VALUE] [--concealed]
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2)
        return 2;
    auto* data = new QMimeData;
    data->setText(arguments.at(1));
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1StringView("--hint") && i + 1 < arguments.size())
            data->setData(QStringLiteral("x-kde-passwordManagerHint"), arguments.at(++i).toUtf8());
        else if (arguments.at(i) == QLatin1StringView("--concealed"))
            data->setData(QStringLiteral("org.nspasteboard.ConcealedType"), QByteArray());
    }
    QWindow window;
    window.resize(120, 80);
    window.show();
    window.requestActivate();
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    // Says so once the X server has made it the owner.
    QTimer ready;
    QObject::connect(&ready, &QTimer::timeout, &app, [&] {
        if (QGuiApplication::clipboard()->ownsClipboard()) {
            ready.stop();
            std::puts("ready");
            std::fflush(stdout);
        }
    });
    ready.start(10);
    return app.exec();
}
