// Whatever a person pastes: a few hundred texts from a fixed seed (digits, separators, signs, exponents,
// letters, Cyrillic, very long texts, values far out of range) pasted into every field of the real main
// window, with the mouse moved over the paint area, the draw button pressed and the dialogs opened and
// closed in between. No action may raise more than one box, every box must carry one of the program's
// own messages, no unexpected modal window may appear, and the window must answer normally afterwards.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "tests/ui/window_test_support.h"
#include "ui/platform/message_boxes.h"
#include "ui/un_about.h"
#include "ui/un_about_Mohr.h"
#include "ui/un_more.h"
#include "ui/un_options.h"
#include "ui/widgets/int_spin_edit.h"
#include "ui/widgets/paint_area.h"

using namespace tensora;

namespace {

constexpr int TextCount = 240;

// Counts the boxes of the current action instead of opening them.
class CountingBoxes final : public MessageBoxes {
public:
    void ShowError(QWidget*, const QString& message) override { Record(message); }
    void ShowInformation(QWidget*, const QString& text) override { Record(text); }

    void Record(const QString& text) {
        ++ofAction;
        ++total;
        messages << text;
    }
    int ofAction = 0;
    int total = 0;
    QStringList messages;
};

// The messages the program may show: a text that is not a number, one of the three arithmetic faults,
// or the degenerate state's information.
bool IsProgramMessage(const QString& message) {
    static const QRegularExpression conversion(
        QStringLiteral("^'.*' is not a valid (floating point|integer) value\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QStringList fixed = {
        QStringLiteral("Invalid floating point operation."), QStringLiteral("Floating point division by zero."),
        QStringLiteral("Floating point overflow."),
        QStringLiteral("Случай всестороннего растяжения (сжатия)! Круг Мора вырождается в точку. \r SigmaMax = "
                       "SigmaMin = Sigma0")};
    return fixed.contains(message) || conversion.match(message).hasMatch();
}

// Texts a person might paste, from the raw bits of a fixed-seed 64-bit Mersenne twister (the same on
// every system, unlike the library's distributions).
class TextSource {
public:
    explicit TextSource(std::uint64_t seed) : m_bits(seed) {}

    QString Next() {
        switch (m_bits() % 6) {
        case 0: return Repeat(QStringLiteral("0123456789"), 1 + Below(20));
        case 1: return NumberLike();
        case 2: return Repeat(Mixed(), 1 + Below(30));
        case 3: return Long();
        default: return Special();
        }
    }

private:
    std::uint64_t Below(std::uint64_t n) { return m_bits() % n; }
    QChar Pick(const QString& pool) {
        return pool[static_cast<qsizetype>(Below(static_cast<std::uint64_t>(pool.size())))];
    }
    QString Repeat(const QString& pool, std::uint64_t length) {
        QString text;
        for (std::uint64_t i = 0; i < length; ++i) text += Pick(pool);
        return text;
    }
    static QString Mixed() {
        return QStringLiteral("0123456789,,..--++EeE $xX\tabcXYZjklабвгдежзийклмнопрстуфхцчшщъыьэюяЖЩЯ٫１");
    }
    QString NumberLike() {
        QString text;
        if (Below(3) == 0) text += Pick(QStringLiteral("+- "));
        text += Repeat(QStringLiteral("0123456789"), Below(12));
        if (Below(2) == 0) text += Pick(QStringLiteral(",.")) + Repeat(QStringLiteral("0123456789"), Below(12));
        if (Below(2) == 0) {
            text += Pick(QStringLiteral("Ee"));
            if (Below(2) == 0) text += Pick(QStringLiteral("+-"));
            text += Repeat(QStringLiteral("0123456789"), Below(5));
        }
        if (Below(4) == 0) text += QLatin1Char(' ');
        return text;
    }
    QString Long() {
        const std::uint64_t length = 1000 + Below(20000);
        switch (Below(4)) {
        case 0:
            return QStringLiteral("1,") + QString(static_cast<qsizetype>(length), QLatin1Char('0')) +
                   QStringLiteral("1");
        case 1:
            return QStringLiteral("0,") + QString(static_cast<qsizetype>(length), QLatin1Char('0')) +
                   QStringLiteral("7");
        case 2: return Repeat(QStringLiteral("0123456789"), length);
        default: return Repeat(Mixed(), length);
        }
    }
    QString Special() {
        static const QStringList texts = {QStringLiteral("1E4000"),
                                          QStringLiteral("-1E4000"),
                                          QStringLiteral("1E-4000"),
                                          QStringLiteral("1E499"),
                                          QStringLiteral("1E500"),
                                          QStringLiteral("1,7976931348623157E308"),
                                          QStringLiteral("1E308"),
                                          QStringLiteral("-1E308"),
                                          QStringLiteral("4,9E-324"),
                                          QStringLiteral("1E-320"),
                                          QStringLiteral("-"),
                                          QString(),
                                          QStringLiteral(","),
                                          QStringLiteral("-,"),
                                          QStringLiteral("0"),
                                          QStringLiteral("-0"),
                                          QStringLiteral("0,0"),
                                          QStringLiteral("1E"),
                                          QStringLiteral("+"),
                                          QStringLiteral("NaN"),
                                          QStringLiteral("INF"),
                                          QStringLiteral("٫"),
                                          QStringLiteral("１２３"),
                                          QStringLiteral("1\u00002"),
                                          QStringLiteral("\U0001F600"),
                                          QStringLiteral("2147483648"),
                                          QStringLiteral("-2147483649"),
                                          QStringLiteral("$7FFFFFFF"),
                                          QStringLiteral("0x80000000"),
                                          QStringLiteral("1E19"),
                                          QStringLiteral("9223372036854775807"),
                                          QStringLiteral("300"),
                                          QStringLiteral("50")};
        return texts[static_cast<qsizetype>(Below(static_cast<std::uint64_t>(texts.size())))];
    }

    std::mt19937_64 m_bits;
};

}  // namespace

class WindowFuzzTest : public QObject {
    Q_OBJECT

private:
    template <typename T>
    T* Find(const char* name) {
        return FindChild<T>(*m_window, name);
    }

    // The line edit that takes a paste: the field itself, or the text part of a spin field.
    QLineEdit* Editor(const char* name) {
        QWidget* field = Find<QWidget>(name);
        if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit;
        auto* edit = field->findChild<QLineEdit*>();
        if (edit == nullptr) qFatal("no line edit in %s", name);
        return edit;
    }

    // One user action: at most one box, each with one of the program's messages.
    template <typename Action>
    void Act(const QString& what, Action action) {
        m_boxes.ofAction = 0;
        const qsizetype seen = m_boxes.messages.size();
        action();
        QCoreApplication::processEvents();
        for (qsizetype i = seen; i < m_boxes.messages.size(); ++i) {
            QVERIFY2(IsProgramMessage(m_boxes.messages[i]),
                     qPrintable(what + QStringLiteral(": ") + m_boxes.messages[i].left(200)));
        }
        QVERIFY2(m_boxes.ofAction <= 1,
                 qPrintable(what + QStringLiteral(": ") + QString::number(m_boxes.ofAction) + " boxes"));
        ++m_actions;
    }

    // Replaces the whole text by the clipboard's, as the field's context menu does; a paste passes no key
    // through the stress fields' key filter.
    void Paste(const char* field, const QString& text) {
        Act(QStringLiteral("paste into %1 of %2 characters").arg(QLatin1String(field)).arg(text.size()), [&] {
            QLineEdit* editor = Editor(field);
            editor->setFocus();
            editor->selectAll();
            QApplication::clipboard()->setText(text);
            editor->paste();
        });
    }

    void MoveMouse() {
        auto* area = Find<PaintArea>("PB");
        const QPoint at(static_cast<int>(m_bits() % static_cast<std::uint64_t>(area->width())),
                        static_cast<int>(m_bits() % static_cast<std::uint64_t>(area->height())));
        Act(QStringLiteral("mouse at %1, %2").arg(at.x()).arg(at.y()), [&] { QTest::mouseMove(area, at); });
    }

    void PressDraw() {
        Act(QStringLiteral("draw button"), [&] { Find<QPushButton>("BitBtn1")->click(); });
    }

    // Opens the menu item's dialog and answers it once it is up; closing it recalculates the window.
    template <typename Dialog, typename Answer>
    void RunDialog(const char* item, Answer answer) {
        bool answered = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            answered = true;
            m_expectedModal = dialog;
            answer(*dialog);
        });
        Act(QStringLiteral("menu item %1").arg(QLatin1String(item)), [&] { Find<QAction>(item)->trigger(); });
        m_expectedModal = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(answered, item);
    }

    // The settings dialog with a pasted precision: OK, and when that is refused with a box, Cancel.
    void RunSettings(const QString& precision) {
        RunDialog<TfmOptions>("N3", [&](TfmOptions& options) {
            auto* editor = options.SEprc1->findChild<QLineEdit*>();
            editor->selectAll();
            QApplication::clipboard()->setText(precision);
            editor->paste();
            options.BitBtn1->click();
            if (options.isVisible()) {
                QVERIFY(m_boxes.ofAction <= 1);
                m_boxes.ofAction = 0;
                options.BitBtn2->click();
            }
        });
    }

    void RunInformationDialogs() {
        const auto closeWithOk = [](QDialog& dialog) { dialog.findChild<QPushButton*>("BitBtn1")->click(); };
        RunDialog<TfmAbout>("N2", closeWithOk);
        RunDialog<TfmAboutMohr>("N5", closeWithOk);
    }

    // Every few actions, something else happens between the pastes.
    void Interleave() {
        ++m_step;
        if (m_step % 3 == 0) MoveMouse();
        if (m_step % 7 == 0) PressDraw();
        if (m_step % 60 == 0) RunSettings(m_texts.Next());
        if (m_step % 150 == 0) RunInformationDialogs();
    }

    // The fields that take a paste, with their start-up texts.
    static std::vector<std::pair<const char*, const char*>> StartValues() {
        return {{"edSigmaX", "300"}, {"edSigmaY", "80"},  {"edTauYX", "120"},  {"edAlfa", "30"},
                {"EdScaleX", "1,0"}, {"EdScaleY", "1,0"}, {"seCenterX", "20"}, {"seCenterY", "0"}};
    }

    QStringList ReportTexts() { return ReportLines(*m_window); }

    CountingBoxes m_boxes;
    std::unique_ptr<TForm1> m_window;
    QTimer m_modalWatch;
    QPointer<QWidget> m_expectedModal;
    QStringList m_unexpectedModals;
    std::mt19937_64 m_bits{0x7e25};
    TextSource m_texts{0x7e250001};
    int m_step = 0;
    int m_actions = 0;

private slots:
    void initTestCase() {
        NumberText::SetDecimalSeparator(U',');
        SetMessageBoxes(&m_boxes);
        // A modal window the test does not answer would stop it: close it and fail.
        connect(&m_modalWatch, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal != m_expectedModal) {
                m_unexpectedModals << QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
        m_modalWatch.start(200);
        m_window = std::make_unique<TForm1>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCoreApplication::processEvents();
        QCOMPARE(m_boxes.total, 0);
    }

    void cleanupTestCase() {
        m_modalWatch.stop();
        m_window.reset();
        SetMessageBoxes(nullptr);
    }

    // A pasted NUL character ends the field's text: the error box quotes what precedes it, and a number
    // before it is read.
    void pastedNulEndsTheFieldText() {
        const qsizetype seen = m_boxes.messages.size();
        Paste("edSigmaX", QStringLiteral("x\u00001"));
        QCOMPARE(m_boxes.messages.mid(seen), QStringList{QStringLiteral("'x' is not a valid floating point value.")});
        Paste("edSigmaX", QStringLiteral("12\u0000x"));
        QCOMPARE(m_boxes.messages.size(), seen + 1);
        QCOMPARE(ReportTexts()[1], QStringLiteral("SigmaX = 12;  SigmaY = 80"));
        Paste("edSigmaX", QStringLiteral("300"));
    }

    // Each field in turn takes every text while the others keep their start-up values, then gets its own back.
    void pastedTextsRaiseAtMostOneBoxPerAction_data() {
        QTest::addColumn<QString>("initial");
        for (const auto& [name, initial] : StartValues()) QTest::newRow(name) << QString::fromLatin1(initial);
    }
    void pastedTextsRaiseAtMostOneBoxPerAction() {
        QFETCH(QString, initial);
        const char* field = QTest::currentDataTag();
        TextSource texts(0x7e250002);
        for (int i = 0; i < TextCount; ++i) {
            Paste(field, texts.Next());
            Interleave();
            if (QTest::currentTestFailed()) return;
        }
        Paste(field, initial);
        QCOMPARE(m_unexpectedModals, QStringList{});
    }

    // Then any field at a time, leaving what was pasted, so that several fields hold odd texts together.
    void textsLeftInSeveralFieldsRaiseAtMostOneBoxPerAction() {
        const auto fields = StartValues();
        for (int i = 0; i < TextCount; ++i) {
            Paste(fields[m_bits() % fields.size()].first, m_texts.Next());
            Interleave();
            if (QTest::currentTestFailed()) return;
        }
        QCOMPARE(m_unexpectedModals, QStringList{});
        qInfo("%d actions so far, %d boxes", m_actions, m_boxes.total);
    }

    // The window answers as at start-up once its fields hold their start-up values again.
    void windowAnswersAfterwards() {
        for (const auto& [name, initial] : StartValues()) Paste(name, QString::fromLatin1(initial));
        RunSettings(QStringLiteral("4"));
        m_boxes.total = 0;
        PressDraw();
        QCOMPARE(m_boxes.total, 0);
        const QStringList report = ReportTexts();
        QCOMPARE(report.size(), 26);
        QCOMPARE(report[1], QStringLiteral("SigmaX = 300;  SigmaY = 80"));
        QCOMPARE(report[7], QStringLiteral("SigmaMax = 352,8;  SigmaMin = 27,21"));
        QTest::mouseMove(Find<PaintArea>("PB"), QPoint(120, 74));
        QCOMPARE(Find<QLabel>("Label5")->text(), QStringLiteral("X = 120;  Y = 74     ||     Sigma = 100; Tau = 100"));
        QCOMPARE(m_boxes.total, 0);
        QCOMPARE(m_unexpectedModals, QStringList{});
    }
};

QTEST_MAIN(WindowFuzzTest)
#include "window_fuzz_test.moc"
