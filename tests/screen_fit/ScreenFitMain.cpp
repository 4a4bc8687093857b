#include "components/ui/ScreenFit.h"
#include "tests/support/PrivateUserConfig.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QString>

#include <gtest/gtest.h>

#include <cstring>

#include <unistd.h>

// The window geometry tests run on an offscreen screen of the size given as --screen=WIDTHxHEIGHT, with
// the frames a window system draws round windows, and with the fitting the program installs at start-up;
// --scale=FACTOR scales every window as a user's display setting does. With --window-manager they run on
// the X display given by DISPLAY, whose window manager frames the windows, on a screen of that size.
int main(int argc, char** argv)
{
    QByteArray size = "1366x768";
    QByteArray scale = "1";
    bool windowManager = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--screen=", 9) == 0)
            size = QByteArray(argv[i] + 9);
        if (std::strncmp(argv[i], "--scale=", 8) == 0)
            scale = QByteArray(argv[i] + 8);
        if (std::strcmp(argv[i], "--window-manager") == 0)
            windowManager = true;
    }
    if (scale.toDouble() <= 0) {
        std::fprintf(stderr, "--scale must be a positive factor\n");
        return 2;
    }
    qputenv("QT_SCALE_FACTOR", scale);
    const QList<QByteArray> sides = size.split('x');
    if (sides.size() != 2 || sides[0].toInt() <= 0 || sides[1].toInt() <= 0) {
        std::fprintf(stderr, "--screen must be WIDTHxHEIGHT\n");
        return 2;
    }
    qputenv("KALNO_TEST_SCREEN", size);
    const QSize device(sides[0].toInt(), sides[1].toInt());
    // The screen's description is the run's own: runs at other scales read theirs at the same time.
    QString config;
    if (windowManager) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        config = QDir::temp().filePath("kalno-screen-" + QString::fromLatin1(size) + "-" + QString::number(getpid()) + ".json");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 2;
        file.write("{\"windowFrameMargins\": true, \"screens\": [{\"name\": \"laptop\", \"x\": 0, \"y\": 0, \"width\": " +
                   sides[0] + ", \"height\": " + sides[1] + ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
    UsePrivateUserConfig();
    QApplication app(argc, argv);
    if (!config.isEmpty())
        QFile::remove(config);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (windowManager && (screen->size() * screen->devicePixelRatio()) != device) {
        std::fprintf(stderr, "the display's screen is not %s\n", size.constData());
        return 2;
    }
    InstallScreenFitter(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
