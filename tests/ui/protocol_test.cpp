#include <QtTest>

class ProtocolTest : public QObject {
    Q_OBJECT
};

QTEST_MAIN(ProtocolTest)
#include "protocol_test.moc"
