// vexlo-test-screen-grab FILE.png [X Y WIDTH HEIGHT]: saves what the X screen shows,
// or the part of it given, for journeys and `make screenshots` to look at.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: vexlo-test-screen-grab FILE.png [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "vexlo-test-screen-grab: no screen\n");
        return 1;
    }
    const QPixmap picture = argc == 6
        ? screen->grabWindow(0, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]))
        : screen->grabWindow(0);
    if (!picture.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "vexlo-test-screen-grab: %s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
