#include <QAction>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "app/settings_store.h"
#include "tests/ui/window_test_support.h"
#include "ui/un_more.h"

using namespace tensora;

namespace {

// Every setting away from what the window starts with.
WindowSettings Changed(const WindowSettings& start) {
    WindowSettings settings = start;
    settings.display = {7, 3};
    settings.diagramFont = {QFont(QStringLiteral("DejaVu Sans"), 12, QFont::Bold, true), QColor(10, 20, 30)};
    settings.reportFont = {QFont(QStringLiteral("DejaVu Sans Mono"), 10), QColor(200, 0, 100)};
    settings.material = {"240", "180", "0,28", "2,1E5"};
    settings.student = "Иванов, И. И.";
    settings.group = "МТ-21";
    settings.threeCircles = true;
    settings.elementView = true;
    settings.recentFiles = QStringList{"/tmp/a.tensora", "/tmp/b.tensora"};
    settings.lastFolder = QStringLiteral("/tmp");
    settings.language = InterfaceLanguage::English;
    return settings;
}

// The face the user chose; the window adds its own rendering hints to a font it takes.
void CompareFonts(const FontChoice& actual, const FontChoice& expected) {
    QCOMPARE(actual.font.family(), expected.font.family());
    QCOMPARE(actual.font.pointSizeF(), expected.font.pointSizeF());
    QCOMPARE(actual.font.pixelSize(), expected.font.pixelSize());
    QCOMPARE(actual.font.weight(), expected.font.weight());
    QCOMPARE(actual.font.italic(), expected.font.italic());
    QCOMPARE(actual.colour, expected.colour);
}

void CompareSettings(const WindowSettings& actual, const WindowSettings& expected) {
    QCOMPARE(actual.display, expected.display);
    CompareFonts(actual.diagramFont, expected.diagramFont);
    CompareFonts(actual.reportFont, expected.reportFont);
    QVERIFY(actual.material == expected.material);
    QCOMPARE(actual.student, expected.student);
    QCOMPARE(actual.group, expected.group);
    QCOMPARE(actual.threeCircles, expected.threeCircles);
    QCOMPARE(actual.elementView, expected.elementView);
    QCOMPARE(actual.recentFiles, expected.recentFiles);
    QCOMPARE(actual.lastFolder, expected.lastFolder);
    QCOMPARE(actual.language, expected.language);
}

}  // namespace

// The settings the program remembers, in a store of the test's own (never the user's).
class SettingsStoreTest : public QObject {
    Q_OBJECT

private:
    RecordingBoxes m_boxes;
    std::unique_ptr<TForm1> m_window;
    std::unique_ptr<QTemporaryDir> m_folder;

    QString StorePath() const { return m_folder->filePath(QStringLiteral("Tensora.conf")); }

private slots:
    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        OpenMainWindow(m_window, m_boxes);
    }
    void cleanup() { CloseMainWindow(m_window, m_boxes); }

    void everySettingComesBackFromTheStore() {
        const WindowSettings changed = Changed(m_window->Settings());
        {
            QSettings store(StorePath(), QSettings::IniFormat);
            SettingsStore::Keep(changed, store);
        }
        WindowSettings restored = m_window->Settings();
        SettingsStore::Restore(QSettings(StorePath(), QSettings::IniFormat), restored);
        CompareSettings(restored, changed);
        // The window takes them and gives them back.
        m_window->ApplySettings(restored);
        CompareSettings(m_window->Settings(), changed);
        QVERIFY(FindChild<QAction>(*m_window, "miThreeCircles")->isChecked());
        QVERIFY(FindChild<QAction>(*m_window, "miElementView")->isChecked());
    }

    void unusableValuesKeepWhatTheWindowHas() {
        {
            QSettings store(StorePath(), QSettings::IniFormat);
            store.setValue(QStringLiteral("display/precision"), 21);
            store.setValue(QStringLiteral("display/exponentDigits"), QStringLiteral("two"));
            store.setValue(QStringLiteral("fonts/diagramColour"), QStringLiteral("not a colour"));
        }
        const WindowSettings start = m_window->Settings();
        WindowSettings restored = start;
        SettingsStore::Restore(QSettings(StorePath(), QSettings::IniFormat), restored);
        CompareSettings(restored, start);
    }

    // Fonts the font dialog could not have given keep the window's own, and so are not kept again at exit.
    void fontsTheDialogCannotGiveKeepTheWindows_data() {
        QTest::addColumn<QString>("diagramFont");
        QTest::addColumn<QString>("reportFont");
        QFont huge(QStringLiteral("DejaVu Sans"));
        huge.setPixelSize(99999);
        QFont zero(QStringLiteral("DejaVu Sans"));
        zero.setPixelSize(1639);
        QFont unknown(QStringLiteral("garbage"), 10);
        QTest::newRow("a size beyond the dialog's") << huge.toString() << zero.toString();
        QTest::newRow("a family the system does not know") << unknown.toString() << unknown.toString();
    }
    void fontsTheDialogCannotGiveKeepTheWindows() {
        QFETCH(QString, diagramFont);
        QFETCH(QString, reportFont);
        {
            QSettings store(StorePath(), QSettings::IniFormat);
            store.setValue(QStringLiteral("fonts/diagram"), diagramFont);
            store.setValue(QStringLiteral("fonts/report"), reportFont);
        }
        const WindowSettings start = m_window->Settings();
        WindowSettings restored = start;
        SettingsStore::Restore(QSettings(StorePath(), QSettings::IniFormat), restored);
        CompareSettings(restored, start);
    }

    // A font at the ends of the dialog's range, and the window's own family, which the system only stands in for.
    void fontsTheDialogCanGiveAreTaken() {
        QFont largest(QStringLiteral("DejaVu Sans"));
        largest.setPixelSize(1638);
        QFont ownFamily = m_window->Settings().reportFont.font;
        ownFamily.setPointSize(1);
        {
            QSettings store(StorePath(), QSettings::IniFormat);
            store.setValue(QStringLiteral("fonts/diagram"), largest.toString());
            store.setValue(QStringLiteral("fonts/report"), ownFamily.toString());
        }
        WindowSettings restored = m_window->Settings();
        SettingsStore::Restore(QSettings(StorePath(), QSettings::IniFormat), restored);
        QCOMPARE(restored.diagramFont.font.pixelSize(), 1638);
        QCOMPARE(restored.reportFont.font.pointSize(), 1);
    }

    // A geometry below the window's smallest size or off every screen leaves the window where it opened, and the
    // program keeps that at exit.
    void aGeometryThatCannotShowTheWindowIsNotTaken_data() {
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("below the smallest size") << QRect(0, 20, 106, 322);
        QTest::newRow("off every screen") << QRect(-30000, -30000, 1014, 740);
    }
    void aGeometryThatCannotShowTheWindowIsNotTaken() {
        QFETCH(QRect, geometry);
        QWidget elsewhere;
        elsewhere.setGeometry(geometry);
        WindowSettings settings = m_window->Settings();
        const QRect opened = m_window->geometry();
        settings.geometry = elsewhere.saveGeometry();
        m_window->ApplySettings(settings);
        QCOMPARE(m_window->geometry(), opened);
        QVERIFY(m_window->Settings().geometry != settings.geometry);
    }

    // Material limits kept under a decimal comma read with the point the program now has.
    void materialFollowsTheDecimalSeparator() {
        {
            QSettings store(StorePath(), QSettings::IniFormat);
            SettingsStore::Keep(Changed(m_window->Settings()), store);
        }
        NumberText::SetDecimalSeparator(U'.');
        WindowSettings restored = m_window->Settings();
        SettingsStore::Restore(QSettings(StorePath(), QSettings::IniFormat), restored);
        NumberText::SetDecimalSeparator(U',');
        QCOMPARE(restored.material.poissonRatio, std::string("0.28"));
        QCOMPARE(restored.material.youngModulus, std::optional<std::string>("2.1E5"));
    }

    // The two halves of a restart, run by ctest as two processes in order; the store is the program's own under
    // the XDG_CONFIG_HOME ctest gives.
    void keptAtExit() {
        if (qEnvironmentVariableIsEmpty("TENSORA_TEST_CONFIG")) QSKIP("run by ctest with a config folder of its own");
        m_window->ApplySettings(Changed(m_window->Settings()));
        SettingsStore::KeepWindow(*m_window);
    }
    void restoredAtTheNextStart() {
        if (qEnvironmentVariableIsEmpty("TENSORA_TEST_CONFIG")) QSKIP("run by ctest with a config folder of its own");
        const WindowSettings fresh = m_window->Settings();
        SettingsStore::RestoreWindow(*m_window);
        CompareSettings(m_window->Settings(), Changed(fresh));
        QVERIFY(QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tensora/Tensora.conf")));
    }
};

QTEST_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
