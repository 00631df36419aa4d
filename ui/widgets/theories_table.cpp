#include "ui/widgets/theories_table.h"

#include <QHeaderView>
#include <QScreen>
#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "core/colours.h"
#include "ui/platform/qt_colours.h"
#include "ui/platform/screen_fit.h"

namespace tensora {
namespace {

// The theories' and the formulas' columns, which give up width to the others when the screen is narrow, and the
// least they keep.
constexpr int TheoryColumn = 0, FormulaColumn = 1;
constexpr int SafetyFactorColumn = 5, VerdictColumn = 6;
constexpr int NarrowestTheoryColumn = 80, NarrowestFormulaColumn = 90;

constexpr std::array ColumnTitles{
    QT_TRANSLATE_NOOP("tensora::TheoriesTable", "Теория"),
    QT_TRANSLATE_NOOP("tensora::TheoriesTable", "Формула"),
    QT_TRANSLATE_NOOP("tensora::TheoriesTable", "σэкв, %1"),
    QT_TRANSLATE_NOOP("tensora::TheoriesTable", "[σ], %1"),
    QT_TRANSLATE_NOOP("tensora::TheoriesTable", "Использование, %"),
    QT_TRANSLATE_NOOP("tensora::TheoriesTable", "n"),
    QT_TRANSLATE_NOOP("tensora::TheoriesTable", "Условие прочности"),
};

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TheoriesTable::TheoriesTable(QWidget* parent) : QTableWidget(5, static_cast<int>(ColumnTitles.size()), parent) {
    for (int column = 0; column < columnCount(); ++column) setHorizontalHeaderItem(column, new QTableWidgetItem);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A theory is chosen by its row, which the limit curves then draw bold.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The window opens wide enough for the whole table.
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) setItem(row, column, new QTableWidgetItem);
    }
}

void TheoriesTable::RetranslateUi(StressUnit unit) {
    for (int column = 0; column < columnCount(); ++column) {
        const QString title = tr(ColumnTitles[static_cast<std::size_t>(column)]);
        horizontalHeaderItem(column)->setText(
            title.contains(QLatin1String("%1")) ? title.arg(Text(StressUnits::Symbol(unit))) : title);
    }
    horizontalHeaderItem(SafetyFactorColumn)->setToolTip(tr("Коэффициент запаса n = [σ] / σэкв"));
}

bool TheoriesTable::NeedsWidth(int row, int column) const {
    return sizeHintForIndex(model()->index(row, column)).width() > columnWidth(column);
}

bool TheoriesTable::SetCell(int row, int column, const QString& text) {
    QTableWidgetItem* cell = item(row, column);
    if (cell->text() == text) return false;
    cell->setText(text);
    return true;
}

void TheoriesTable::Clear() {
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) SetCell(row, column, QString());
    }
}

void TheoriesTable::ShowRows(const std::vector<StrengthRow>& rows) {
    std::set<int> widerColumns;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const StrengthRow& cells = rows[static_cast<std::size_t>(row)];
        const QStringList texts{Text(cells.theory),
                                Text(cells.formula),
                                Text(cells.equivalentStress),
                                Text(cells.allowableStress),
                                Text(cells.utilisationPercent),
                                Text(cells.safetyFactor),
                                Text(cells.verdict)};
        for (int column = 0; column < texts.size(); ++column) {
            if (SetCell(row, column, texts[column]) && NeedsWidth(row, column)) widerColumns.insert(column);
        }
        const QColor verdictColour = ToQColor(cells.holds ? Colours::Green : Colours::Red);
        if (item(row, VerdictColumn)->foreground().color() != verdictColour) {
            item(row, VerdictColumn)->setForeground(verdictColour);
        }
    }
    // The first texts are measured with the titles; then only the columns a new text is too wide for, once a
    // refresh rather than at every cell: while the user types, a column widens for longer numbers and does not
    // narrow for shorter ones.
    if (!m_measured) return Remeasure();
    for (const int column : widerColumns) resizeColumnToContents(column);
    if (!widerColumns.empty()) FitWindow();
}

void TheoriesTable::Remeasure() {
    m_measured = true;
    resizeColumnsToContents();
    resizeRowsToContents();
    FitWindow();
}

void TheoriesTable::FitWindow() {
    QWidget& shownIn = *window();
    const QScreen* shown = shownIn.screen();
    if (!shownIn.isVisible() || shown == nullptr) return;
    const QSize room = shown->availableGeometry().size() - ScreenFit::FrameAllowance(shownIn);
    int missing = sizeHint().width() - width();
    // The theories' names give up width first, then the formulas; both go on over lines.
    for (const auto& [column, narrowest] :
         {std::pair{TheoryColumn, NarrowestTheoryColumn}, std::pair{FormulaColumn, NarrowestFormulaColumn}}) {
        if (missing <= 0 || shownIn.width() + missing <= room.width()) break;
        const int narrower = columnWidth(column) - (shownIn.width() + missing - room.width());
        setColumnWidth(column, std::max(narrower, narrowest));
        resizeRowsToContents();
        missing = sizeHint().width() - width();
    }
    const int missingHeight = sizeHint().height() - height();
    if (missing <= 0 && missingHeight <= 0) return;
    shownIn.resize(std::min(shownIn.width() + std::max(missing, 0), room.width()),
                   std::min(shownIn.height() + std::max(missingHeight, 0), room.height()));
    ScreenFit::KeepOnScreen(shownIn);
}

}  // namespace tensora
