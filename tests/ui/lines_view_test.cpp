#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include "ui/widgets/lines_view.h"

using namespace tensora;

// Selecting and copying the lines with the mouse and the keyboard, while the program rewrites them.
class LinesViewTest : public QObject {
    Q_OBJECT

private:
    const QStringList m_lines{QStringLiteral("σ0 = (σx + σy) / 2 = 190"), QStringLiteral("R = √(110² + 120²) = 162,8"),
                              QStringLiteral("σmax = σ0 + R = 352,8")};
    std::unique_ptr<LinesView> m_view;

    // The middle of the line, and points left of its first character and right of its last.
    int LineY(int line) const { return 4 + line * QFontMetrics(m_view->font()).lineSpacing() + 2; }
    // With a line spacing of 15, LineY(1) is 4 + 15 + 2 = 21, so Start(1) is (1, 21).
    QPoint Start(int line) const { return {1, LineY(line)}; }
    QPoint End(int line) const { return {m_view->width() - 1, LineY(line)}; }
    void Copy() { QTest::keyClick(m_view.get(), Qt::Key_C, Qt::ControlModifier); }

private slots:
    void init() {
        m_view = std::make_unique<LinesView>();
        m_view->SetLines(m_lines);
        // The 40 extra pixels widen the view beyond its hint and move End further right of the
        // text.
        m_view->resize(m_view->sizeHint() + QSize(40, 0));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QApplication::clipboard()->clear();
    }
    void cleanup() { m_view.reset(); }

    void dragSelectsAcrossLinesAndCopies() {
        QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, Start(0));
        QTest::mouseMove(m_view.get(), End(1));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, End(1));
        QCOMPARE(m_view->SelectedText(), m_lines[0] + QChar(u'\n') + m_lines[1]);
        Copy();
        QCOMPARE(QApplication::clipboard()->text(), m_lines[0] + QChar(u'\n') + m_lines[1]);
    }

    void doubleClickTakesTheLineAndShiftClickExtends() {
        QTest::mouseDClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, LineY(1)));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, LineY(1)));
        QCOMPARE(m_view->SelectedText(), m_lines[1]);

        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, Start(0));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::ShiftModifier, End(2));
        QCOMPARE(m_view->SelectedText(), m_lines.join(QChar(u'\n')));
    }

    void selectAllAndNothingToCopy() {
        // Nothing is selected yet, so the clipboard must still read as empty.
        Copy();
        QCOMPARE(QApplication::clipboard()->text(), QString());
        QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
        Copy();
        QCOMPARE(QApplication::clipboard()->text(), m_lines.join(QChar(u'\n')));
    }

    // The program rewrites the lines under a selection: it stays within the new text.
    void rewritingKeepsTheSelectionWithinTheText() {
        m_view->SelectAll();
        m_view->SetLines({QStringLiteral("нет решения")});
        QCOMPARE(m_view->Lines(), QStringList{QStringLiteral("нет решения")});
        QCOMPARE(m_view->SelectedText(), QStringLiteral("нет решения"));
        m_view->SetLines(m_lines);
        QCOMPARE(m_view->Lines(), m_lines);
        m_view->SetLines({});
        QCOMPARE(m_view->SelectedText(), QString());
        // Painting with no lines at all must work too; grab() forces it.
        QVERIFY(m_view->grab().width() > 0);
    }

    // Rewritten lines keep the part they share with their old text and lay out only the rest: the view shows the
    // same pixels as one that got the new lines at once, with a selection across the parts, and a drag in the
    // rewritten part selects its characters.
    void rewrittenLinesLookAsIfWrittenAtOnce() {
        const QStringList rewritten{QStringLiteral("σ0 = (σx + σy) / 2 = 1905"),
                                    QStringLiteral("R = √(110² + 120²) = 162,8 МПа"), QStringLiteral("σmin = 27,21")};
        for (const QStringList& step : {QStringList{QStringLiteral("σ0 = (σx + σy) / 2 = 19"),
                                                    QStringLiteral("R = √(110² + 120²) = 1"), m_lines[2]},
                                        rewritten}) {
            m_view->SetLines(step);
        }
        LinesView fresh;
        fresh.SetLines(rewritten);
        fresh.resize(m_view->size());
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QCOMPARE(m_view->grab().toImage(), fresh.grab().toImage());

        m_view->SelectAll();
        fresh.SelectAll();
        QCOMPARE(m_view->grab().toImage(), fresh.grab().toImage());

        const int tailX = 4 + QFontMetrics(m_view->font()).horizontalAdvance(QStringLiteral("σ0 = (σx + σy) / 2 = 19"));
        QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(tailX, LineY(0)));
        QTest::mouseMove(m_view.get(), End(0));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, End(0));
        QCOMPARE(m_view->SelectedText(), QStringLiteral("05"));
    }
};

QTEST_MAIN(LinesViewTest)

#include "lines_view_test.moc"
