// The yardstick for the program's start-up: a bare Qt Widgets window, started and ended the same way
// as bench/startup_probe. Its size is given as WIDTHxHEIGHT, that of the program's main window.
#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "bench/first_frame.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    int width = 0, height = 0;
    if (argc != 2 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT\n", argv[0]);
        return 3;
    }
    QWidget window;
    window.resize(width, height);
    new tensora::FirstFrameWatcher(window, window, [] { return true; });
    tensora::LimitProbeTime(10'000);
    window.show();
    return QApplication::exec();
}
