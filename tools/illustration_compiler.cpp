// Turns an SVG picture into the program's vector picture form at build time, texts into glyph outlines,
// so that the program shows its illustration without an SVG reader and without loading its fonts.
//   illustration_compiler <picture.svg> <picture.vpic>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

#include "ui/picture/vector_picture_recorder.h"

int main(int argc, char* argv[]) {
    // A build machine need not have a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: illustration_compiler <picture.svg> <picture.vpic>\n");
        return 2;
    }
    QSvgRenderer renderer{QString::fromLocal8Bit(argv[1])};
    if (!renderer.isValid()) {
        std::fprintf(stderr, "illustration_compiler: cannot read %s\n", argv[1]);
        return 1;
    }
    const QSizeF frame = renderer.viewBoxF().size();
    tensora::VectorPictureRecorder recorder(frame);
    QPainter painter(&recorder);
    renderer.render(&painter, QRectF(QPointF(0, 0), frame));
    painter.end();
    if (!recorder.Unsupported().isEmpty()) {
        std::fprintf(stderr, "illustration_compiler: %s uses what a vector picture cannot hold: %s\n", argv[1],
                     qPrintable(recorder.Unsupported()));
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        output.write(recorder.Data()) != recorder.Data().size()) {
        std::fprintf(stderr, "illustration_compiler: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
