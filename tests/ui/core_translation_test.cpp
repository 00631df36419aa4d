#include "ui/qtcore/core_translation.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include <string>

#include "core/diagram_points.h"
#include "core/recalculation.h"
#include "tests/core/default_result.h"

using namespace tensora;

namespace {

// An English translation of two core texts. Qt's translator is virtual, so no .qm is needed.
class TwoTexts final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArrayView(context) == "DiagramPoints" && QByteArrayView(source) == "Полюс")
            return QStringLiteral("Pole");
        if (QByteArrayView(context) == "Recalculation") return QStringLiteral("The Mohr circle is a point.");
        return {};
    }
    bool isEmpty() const override { return false; }
};

std::string PoleName() {
    for (const DiagramPoint& point : DiagramPoints::List(DefaultResult(), DefaultDisplaySettings)) {
        if (point.kind == DiagramPointKind::Pole) return point.name;
    }
    return {};
}

}  // namespace

class CoreTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallCoreTranslation(); }

    // The core's texts are kept once translated: a translator installed or removed must still show at once.
    void aTranslatorInstalledOrRemovedChangesTheCoreTextsAtOnce() {
        QCOMPARE(PoleName(), "Полюс");
        QCOMPARE(DegenerateText(), DegenerateMessage);
        {
            TwoTexts english;
            QVERIFY(QCoreApplication::installTranslator(&english));
            QCOMPARE(PoleName(), "Pole");
            QCOMPARE(DegenerateText(), "The Mohr circle is a point.");
            QVERIFY(QCoreApplication::removeTranslator(&english));
            QCOMPARE(PoleName(), "Полюс");
            QVERIFY(QCoreApplication::installTranslator(&english));
            QCOMPARE(PoleName(), "Pole");
        }
        // A translator destroyed while installed takes its texts with it.
        QCOMPARE(PoleName(), "Полюс");
        QCOMPARE(DegenerateText(), DegenerateMessage);
    }

    // Texts untranslated by the installed translators stay the source texts, byte for byte.
    void anUntranslatedTextIsTheSource() {
        TwoTexts english;
        QVERIFY(QCoreApplication::installTranslator(&english));
        QCOMPARE(DiagramPoints::List(DefaultResult(), DefaultDisplaySettings).front().name, "Площадка X");
    }
};

QTEST_GUILESS_MAIN(CoreTranslationTest)
#include "core_translation_test.moc"
