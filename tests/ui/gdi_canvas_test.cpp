#include <QtTest>

class GdiCanvasTest : public QObject {
    Q_OBJECT
};

QTEST_MAIN(GdiCanvasTest)
#include "gdi_canvas_test.moc"
