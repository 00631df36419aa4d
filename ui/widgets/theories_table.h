#pragma once

#include <QTableWidget>
#include <vector>

#include "core/strength_report.h"
#include "core/stress_units.h"

namespace tensora {

// The five strength theories' check as a table: theory, formula, σэкв, [σ], utilisation and the verdict in green
// or red, the stress columns titled in the calculation's unit. Its cells are made once; a refresh sets only the
// texts that differ and measures again only the columns they are too wide for, so that a keystroke costs little.
class TheoriesTable : public QTableWidget {
    Q_OBJECT
public:
    explicit TheoriesTable(QWidget* parent = nullptr);

    // The columns' titles in the current language and the unit.
    void RetranslateUi(StressUnit unit);
    // The rows' texts; then, when a column's texts changed, the window fitted to the table.
    void ShowRows(const std::vector<StrengthRow>& rows);
    // Every cell empty, as when there is nothing to check.
    void Clear();
    // Every column measured again for its texts (a new language or unit), then the window fitted to the table.
    void Remeasure();
    // Wider texts (a longer unit, longer numbers) widen the window the table stands in rather than give the table a
    // scroll bar, as far as the screen's available area allows; beyond it the theories' names go on over lines.
    void FitWindow();

private:
    // False when the cell already shows the text.
    bool SetCell(int row, int column, const QString& text);
    // Whether the cell's text is wider than its column.
    bool NeedsWidth(int row, int column) const;

    bool m_measured = false;
};

}  // namespace tensora
