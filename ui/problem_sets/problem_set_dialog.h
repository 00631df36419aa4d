#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>

#include "core/problem_sets.h"
#include "ui/output/problem_set_files.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tensora {

class IntSpinEdit;

// "Варианты заданий": a problem set for a class, as the command line makes it: the kind, the count and the seed the
// variants are drawn from (a fresh one at first), and where its task sheets, its key as CSV and as PDF and the
// answers template go, each optional. "Создать" draws the variants and writes every file asked for, or none; a
// failure is said in the dialog's red line and the dialog stays open.
class ProblemSetDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProblemSetDialog(QWidget* parent);

    // The seed as typed, when it reads.
    std::optional<std::uint64_t> Seed() const;
    ProblemKind Kind() const;
    ProblemSetFiles Files() const;
    // How many variants the last "Создать" wrote.
    std::int32_t WrittenCount() const { return m_written; }
    // Opened again, the dialog keeps what the user typed, the seed too, but no failure said before.
    void ClearFailure();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The paths in the order of their rows: the sheets, the key as CSV, the key as PDF, the answers template.
    enum Path { Sheets, KeyCsv, KeyPdf, AnswersTemplate, PathCount };

    void BuildLayout();
    void RetranslateUi();
    void NewSeed();
    // The seed and the paths marked where they do not do, and "Создать" enabled when everything does.
    void UpdateCreate();
    void Browse(Path path);
    void Create();

    QComboBox* m_kind;
    IntSpinEdit* m_count;
    QLineEdit* m_seed;
    QPushButton* m_newSeed;
    std::array<QLabel*, PathCount> m_pathLabels{};
    std::array<QLineEdit*, PathCount> m_paths{};
    std::array<QPushButton*, PathCount> m_browse{};
    QLabel* m_kindLabel;
    QLabel* m_countLabel;
    QLabel* m_seedLabel;
    QLabel* m_message;
    QPushButton* m_create;
    QPushButton* m_cancel;
    std::int32_t m_written = 0;
};

}  // namespace tensora
