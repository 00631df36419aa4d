// The yardstick for the program's start-up: a bare Qt Widgets window, started and ended the same way
// as bench/startup_probe. Its size is given as WIDTHxHEIGHT, that of the program's main window. With
// "label", the window holds one label with a line of Russian text, and the frame counts once the label
// has painted: the least that any window showing text pays for Qt's font system.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "bench/first_frame.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    int width = 0, height = 0;
    const bool withLabel = argc == 3 && std::strcmp(argv[2], "label") == 0;
    if ((argc != 2 && !withLabel) || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT [label]\n", argv[0]);
        return 3;
    }
    QWidget window;
    window.resize(width, height);
    QWidget* watched = &window;
    if (withLabel) watched = new QLabel(QStringLiteral("Главные напряжения и углы площадок"), &window);
    new tensora::FirstFrameWatcher(*watched, window, [] { return true; });
    tensora::LimitProbeTime(10'000);
    window.show();
    return QApplication::exec();
}
