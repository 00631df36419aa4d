#include <QtTest>

class CalculationFileJsonTest : public QObject {
    Q_OBJECT
};

QTEST_MAIN(CalculationFileJsonTest)
#include "calculation_file_json_test.moc"
