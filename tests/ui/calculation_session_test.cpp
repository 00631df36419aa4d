#include <QSignalSpy>
#include <QtTest>
#include <algorithm>

#include "core/calculation_file.h"
#include "core/diagram_script.h"
#include "core/errors.h"
#include "core/origin_row.h"
#include "core/results_report.h"
#include "tests/core/recording_canvas.h"
#include "tests/core/separator_scope.h"
#include "ui/session/calculation_session.h"

using namespace tensora;

// QTest's data tables hold their values as QVariant, so these types must be known to the meta-type
// system before addColumn and QFETCH name them.
Q_DECLARE_METATYPE(tensora::InputTexts)
Q_DECLARE_METATYPE(tensora::ViewTexts)
Q_DECLARE_METATYPE(tensora::RecalcOutcome::Stage)

namespace {

constexpr std::int32_t Width = 719, Height = 349;

// The drawing the core makes of a solved state, as far as it gets, and the failure that stopped it.
std::pair<std::vector<DrawOp>, std::string> DrawingOf(const ProgramState& state) {
    RecordingCanvas canvas;
    std::string failure;
    try {
        DiagramScript::Draw(state.results, state.mapping, Width, Height, state.settings, canvas,
                            DiagramOptions{state.threeCircles, state.pointLabels});
    } catch (const ArithmeticError& error) {
        failure = error.what();
    }
    return {canvas.ops, failure};
}

bool SameLines(const std::vector<ReportLine>& a, const std::vector<ReportLine>& b) {
    // The form with both end iterators also compares the lengths: a report that is only the
    // beginning of the other counts as different.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ReportLine& x, const ReportLine& y) {
        return x.text == y.text && x.colour == y.colour;
    });
}

// Takes the expected message from the parser itself. A text that does convert gives an empty
// string, which the test would read as "no failure expected".
std::string ConversionMessage(const std::string& text) {
    try {
        NumberText::ParseDecimal(text);
    } catch (const ConversionError& error) {
        return error.what();
    }
    return {};
}

}  // namespace

// The calculation without any window: its texts in, one recalculation's outcome out, as a value.
class CalculationSessionTest : public QObject {
    Q_OBJECT

    SeparatorScope m_comma{U','};

    static ViewTexts DefaultView() { return CalculationFile::Defaults(U',').view; }

private slots:
    // Each stage with what it made: the report when the solve wrote one, the drawing as far as it got, the failure.
    void outcomeSaysHowFarItGot_data() {
        QTest::addColumn<InputTexts>("input");
        QTest::addColumn<ViewTexts>("view");
        QTest::addColumn<RecalcOutcome::Stage>("stage");
        QTest::addColumn<bool>("reportWritten");
        // "*": the drawing's own failure, where the core's drawing stops.
        QTest::addColumn<QString>("failure");
        const ViewTexts view = DefaultView();
        ViewTexts badScale = view;
        badScale.scaleY = "y";
        // Coordinates near the ends of 32 bits: the drawing stops part-way.
        ViewTexts hugeScale = view;
        hugeScale.scaleX = "9382231015043";
        QTest::newRow("drawn") << InputTexts{"300", "80", "120", "30"} << view << RecalcOutcome::Stage::Drawn << true
                               << QString();
        // Equal normal stresses without shear give a circle of radius 0. That is a stage of its
        // own and not a failure, hence the empty message.
        QTest::newRow("degenerate") << InputTexts{"-50", "-50", "0", "30"} << view << RecalcOutcome::Stage::Degenerate
                                    << false << QString();
        QTest::newRow("a field that is no number")
            << InputTexts{"300", "abc", "120", "30"} << view << RecalcOutcome::Stage::Nothing << false
            << QString::fromStdString(ConversionMessage("abc"));
        QTest::newRow("an overflow in the drawing") << InputTexts{"1E300", "0", "0", "30"} << view
                                                    << RecalcOutcome::Stage::Solved << true << QStringLiteral("*");
        QTest::newRow("a scale that is no number")
            << InputTexts{"300", "80", "120", "30"} << badScale << RecalcOutcome::Stage::Solved << true
            << QString::fromStdString(ConversionMessage("y"));
        // The words "part-way" in the tag switch on the check below that some operations were
        // drawn; a renamed row would lose that check.
        QTest::newRow("a drawing that overflows part-way")
            << InputTexts{"695129", "-695135", "695132", "-22,5000000000001"} << hugeScale
            << RecalcOutcome::Stage::Solved << true << QStringLiteral("*");
    }
    void outcomeSaysHowFarItGot() {
        QFETCH(InputTexts, input);
        QFETCH(ViewTexts, view);
        QFETCH(RecalcOutcome::Stage, stage);
        QFETCH(bool, reportWritten);
        QFETCH(QString, failure);
        CalculationSession session;
        session.SetPaintSize(Width, Height);
        session.SetInput(input);
        session.SetView(view);
        // Connected before the recalculation, since a spy counts only the signals sent after it
        // was made.
        const QSignalSpy spy(&session, &CalculationSession::Recalculated);
        const RecalcOutcome& outcome = session.Recalculate();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(outcome.stage, stage);
        // Compares addresses: Recalculate returns a reference to the outcome the session holds,
        // not a copy.
        QCOMPARE(&session.Outcome(), &outcome);

        const ProgramState& state = session.State();
        QCOMPARE(outcome.report.has_value(), reportWritten);
        // A mismatch in the line above has already left the test, so the report is dereferenced
        // only when there is one.
        if (reportWritten)
            QVERIFY(SameLines(*outcome.report, ResultsReport::Build(state.results, input.alfa, state.settings)));
        QCOMPARE(outcome.solve.has_value(), stage != RecalcOutcome::Stage::Nothing);
        if (outcome.solve) QCOMPARE(outcome.solve->degenerate, stage == RecalcOutcome::Stage::Degenerate);

        if (stage == RecalcOutcome::Stage::Drawn || failure == QLatin1String("*")) {
            const auto [ops, drawingFailure] = DrawingOf(state);
            QVERIFY(outcome.drawing == ops);
            if (QByteArray(QTest::currentDataTag()).contains("part-way")) QVERIFY(!ops.empty());
            // The placeholder gives way to the message caught from the direct drawing, so the
            // checks below treat every row alike.
            if (failure == QLatin1String("*")) failure = QString::fromStdString(drawingFailure);
        } else {
            QVERIFY(outcome.drawing.empty());
        }
        QCOMPARE(outcome.failure.has_value(), !failure.isEmpty());
        if (outcome.failure) QCOMPARE(QString::fromStdString(outcome.failure->message), failure);
    }

    // A degenerate state after a solved one: its outcome holds what its solve formed and nothing of the state before,
    // and with the three circles on its drawing is their circle through 0 and σ.
    void degenerateOutcomeShowsNoEarlierState_data() {
        QTest::addColumn<bool>("threeCircles");
        QTest::newRow("three circles") << true;
        QTest::newRow("in-plane circle alone") << false;
    }
    void degenerateOutcomeShowsNoEarlierState() {
        QFETCH(bool, threeCircles);
        CalculationSession session;
        session.SetPaintSize(Width, Height);
        session.SetThreeCircles(threeCircles);
        QCOMPARE(session.Recalculate().stage, RecalcOutcome::Stage::Drawn);
        session.SetInput(InputTexts{"100", "100", "0", "30"});
        const RecalcOutcome& outcome = session.Recalculate();
        QCOMPARE(outcome.stage, RecalcOutcome::Stage::Degenerate);
        QVERIFY(!outcome.failure);
        QVERIFY(outcome.solve && outcome.solve->degenerate);
        const StressResult& r = outcome.solve->result;
        QCOMPARE(r.SigmaMax, 100.0);
        QCOMPARE(r.SigmaMin, 100.0);
        for (const double earlier : {r.Sigma0, r.R, r.AlfaSM, r.TauMax, r.SigmaX1, r.TauY1X1}) QCOMPARE(earlier, 0.0);

        RecordingCanvas canvas;
        const ProgramState& state = session.State();
        DiagramScript::DrawPointCircle(r, state.mapping, Width, Height, state.settings, canvas,
                                       DiagramOptions{threeCircles, state.pointLabels});
        QCOMPARE(outcome.drawing.empty(), !threeCircles);
        QVERIFY(outcome.drawing == canvas.ops);
    }

    // The paint area's font places the labels of the three circles; without it they stand where the in-plane
    // labels would.
    void theTextMeasurePlacesTheThreeCirclesLabels() {
        CalculationSession session;
        session.SetPaintSize(Width, Height);
        session.SetThreeCircles(true);
        const auto label = [&session] {
            const std::vector<DrawOp>& drawing = session.Recalculate().drawing;
            return drawing.size() >= 2 ? drawing[drawing.size() - 2] : DrawOp{};
        };
        QVERIFY(label() == Ops::Text(201, 3, "(176,4;  176,4)"));
        // Six pixels a character, ten a line: τmax's marker lies under the in-plane place.
        session.SetTextMeasure([](const std::string& text) {
            return TextExtent{static_cast<std::int32_t>(6 * QString::fromStdString(text).size()), 10, 8};
        });
        QVERIFY(label() == Ops::Text(101, 3, "(176,4;  176,4)"));
    }

    // The origin and the scales reach the mapping; the paint size places the origin's row.
    void theViewReachesTheMapping() {
        CalculationSession session;
        session.SetPaintSize(Width, Height);
        ViewTexts view = DefaultView();
        view.scaleX = "0,5";
        view.centerX = 40;
        view.centerY = -7;
        session.SetView(view);
        // Taking the view is enough to update the mapping; the recalculation further down must
        // leave the origin's row where it is.
        session.TakeView();
        QCOMPARE(session.State().mapping.sx, 0.5);
        QCOMPARE(session.State().mapping.x0, 40);
        QCOMPARE(session.State().mapping.y0, OriginRow(Height, -7));
        session.Recalculate();
        QCOMPARE(session.State().mapping.y0, OriginRow(Height, -7));
        QVERIFY(session.Outcome().stage == RecalcOutcome::Stage::Drawn);
    }

    // The display settings are the report's; the three circles add to the drawing.
    void settingsAndThreeCirclesReachTheOutcome() {
        CalculationSession session;
        session.SetPaintSize(Width, Height);
        session.SetDisplay({6, 3});
        // Copied, because the next Recalculate may change the outcome behind the returned
        // reference.
        const std::vector<DrawOp> twoCircles = session.Recalculate().drawing;
        QCOMPARE(session.Content().display.precision, 6);
        const std::vector<ReportLine>& report = *session.Outcome().report;
        // For the stresses 300, 80 and 120 the centre is 190 and the radius √(110² + 120²) ≈
        // 162.788, so the largest stress is 352.788 at six digits.
        QVERIFY(std::any_of(report.begin(), report.end(),
                            [](const ReportLine& line) { return line.text.find("352,788") != std::string::npos; }));
        session.SetThreeCircles(true);
        QVERIFY(session.Recalculate().drawing.size() > twoCircles.size());
    }

    // The points' labels are the calculation's until a recalculation draws with them; the state then says how its
    // drawing labelled them.
    void pointLabelsReachTheOutcomeByARecalculation() {
        CalculationSession session;
        session.SetPaintSize(Width, Height);
        session.Recalculate();
        session.SetPointLabels(PointLabels::Symbols);
        QCOMPARE(session.Content().view.pointLabels, PointLabels::Symbols);
        QCOMPARE(session.State().pointLabels, PointLabels::Coordinates);
        const std::vector<DrawOp> drawing = session.Recalculate().drawing;
        QCOMPARE(session.State().pointLabels, PointLabels::Symbols);
        QVERIFY(drawing == DrawingOf(session.State()).first);
        QVERIFY(std::any_of(drawing.begin(), drawing.end(), [](const DrawOp& op) { return op.text == "X1"; }));
    }
};

QTEST_GUILESS_MAIN(CalculationSessionTest)
#include "calculation_session_test.moc"
