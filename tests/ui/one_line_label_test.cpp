#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

#include "ui/output/default_look.h"
#include "ui/widgets/one_line_label.h"

using namespace tensora;

// The one-line label beside a QLabel with the same text, in windows of the same layout: the same size hints, the same
// pixels, and the same again after a new text, a new font, an empty text and a window too narrow for the line.
class OneLineLabelTest : public QObject {
    Q_OBJECT

private:
    struct Shown {
        QWidget window;
        QLabel* label = nullptr;
    };
    // A window that holds the label above a stretch, as the strength window holds its line.
    static void Hold(Shown& shown, QLabel* label) {
        shown.label = label;
        auto* layout = new QVBoxLayout(&shown.window);
        layout->addWidget(label);
        layout->addStretch(1);
        shown.window.setFont(DialogFont());
    }
    static void Compare(Shown& ours, Shown& qts, QSize size) {
        for (Shown* shown : {&ours, &qts}) {
            shown->window.resize(size);
            shown->window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&shown->window));
        }
        QCOMPARE(ours.label->sizeHint(), qts.label->sizeHint());
        QCOMPARE(ours.label->minimumSizeHint(), qts.label->minimumSizeHint());
        QCOMPARE(ours.label->geometry(), qts.label->geometry());
        QCOMPARE(ours.window.grab().toImage(), qts.window.grab().toImage());
    }

private slots:
    void looksAndMeasuresAsAQLabel() {
        Shown ours, qts;
        auto* line = new OneLineLabel;
        Hold(ours, line);
        Hold(qts, new QLabel);
        const QSize wide(700, 80);
        for (const QString& text :
             {QStringLiteral("σ1 = 352,8 МПа;  σ2 = 27,21 МПа;  σ3 = 0 МПа;  τmax абс = 176,4 МПа"),
              QStringLiteral("σ1 = 3010 МПа;  σ2 = 75,09 МПа;  σ3 = 0 МПа;  τmax абс = 1505 МПа"),
              QStringLiteral("σ1 = 1,5E+300 psi;  σ2 = −2 psi"), QString(),
              QStringLiteral("σ1 = 0 кгс/см²;  σ2 = 0 кгс/см²")}) {
            line->ShowText(text);
            qts.label->setText(text);
            Compare(ours, qts, wide);
        }
        QFont larger = DialogFont();
        larger.setPixelSize(17);
        line->setFont(larger);
        qts.label->setFont(larger);
        Compare(ours, qts, wide);
        Compare(ours, qts, QSize(120, 80));
        line->setEnabled(false);
        qts.label->setEnabled(false);
        Compare(ours, qts, wide);
    }
};

QTEST_MAIN(OneLineLabelTest)
#include "one_line_label_test.moc"
