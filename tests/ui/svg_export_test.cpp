#include <QtTest>

class SvgExportTest : public QObject {
    Q_OBJECT
};

QTEST_MAIN(SvgExportTest)
#include "svg_export_test.moc"
