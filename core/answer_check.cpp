/*
 * Marks typed answers against a problem's key, one text at a time through Judge or a whole class's
 * CSV through CheckClass. Both ways end in the two IsRight overloads: the one taking a column
 * looks up the quantity, key value and scale, and the one taking a quantity applies the tolerance.
 * CheckClass reads the key, verifies the header, builds one ClassMarker from both and then marks
 * the rows in their order. The marker refers to the key without copying it, so the key must
 * outlive it.
 */
#include "core/answer_check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "core/checked_math.h"
#include "core/csv.h"
#include "core/number_text.h"
#include "core/texts.h"

namespace tensora::AnswerCheck {
namespace {

constexpr long double RelativeTolerance = 0.005L;
constexpr long double AngleToleranceDeg = 0.5L;

// True for an empty text too; a tab is not blank and goes on to be read as a number.
bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The result views the argument's characters, so the argument must outlive it. In " 12 " first is
// 1 and the last non-space is 2, which gives length 2.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Catching ConversionError here makes an unreadable cell one wrong answer instead of ending the
// marking of the whole class.
std::optional<long double> ReadAnswer(std::string_view text, char32_t separator) {
    try {
        return NumberText::ParseDecimalWith(text, separator);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// A file with ';' comes from a spreadsheet of a locale with a decimal comma: a point is read too.
std::optional<long double> ReadClassAnswer(std::string_view text, char delimiter) {
    // The comma is tried only after the point has failed, so a text that reads with a point keeps
    // that value.
    std::optional<long double> value = ReadAnswer(text, U'.');
    if (!value && delimiter == ';') value = ReadAnswer(text, U',');
    return value;
}

// Marks the rows of one class against its key.
class ClassMarker {
public:
    ClassMarker(const ProblemKey& key, const CsvRow& header, char delimiter) : m_key(key), m_delimiter(delimiter) {
        // Cells 0 and 1 hold the student and the variant, so m_keyColumns[j] describes header cell
        // j + 2; Mark relies on the same shift.
        for (std::size_t i = 2; i < header.size(); ++i) {
            std::optional<std::size_t> column = ProblemSets::ColumnIndex(key.kind, header[i]);
            // A column that the kind gives instead of asking for is treated like an unknown one
            // and stays out of the score.
            if (column && !ProblemSets::Columns(key.kind)[*column].answer) column.reset();
            m_known += column ? 1 : 0;
            m_keyColumns.push_back(column);
        }
        // The pointers lead into key.variants, which must not be changed while the marker is used.
        // Of two variants with the same number the later one wins.
        for (const ProblemVariant& variant : key.variants) m_variants[variant.number] = &variant;
    }

    // The row's student and variant as given, a mark per answer column and the score.
    CsvRow Mark(const CsvRow& row) const {
        // A row shorter than the header reads as if padded with empty cells; cells beyond the
        // header are never looked at.
        const auto cell = [&row](std::size_t i) { return i < row.size() ? row[i] : std::string(); };
        const ProblemVariant* variant = VariantNumbered(cell(1));
        CsvRow marks{cell(0), cell(1)};
        std::int64_t right = 0;
        for (std::size_t i = 0; i < m_keyColumns.size(); ++i) {
            marks.emplace_back(MarkAnswer(variant, m_keyColumns[i], cell(i + 2)));
            right += marks.back() == "ok" ? 1 : 0;
        }
        // With six answer columns, one of them unknown, and three right answers this is "3/5".
        marks.push_back(NumberText::WriteInteger(right) + "/" + NumberText::WriteInteger(m_known));
        return marks;
    }

private:
    const ProblemVariant* VariantNumbered(std::string_view text) const {
        const std::optional<std::uint64_t> number = NumberText::ParseUnsigned64(Trimmed(text));
        // A larger number would not fit the signed map key, so it is refused before the cast.
        if (!number || *number > static_cast<std::uint64_t>(INT64_MAX)) return nullptr;
        const auto found = m_variants.find(static_cast<std::int64_t>(*number));
        return found == m_variants.end() ? nullptr : found->second;
    }

    std::string_view MarkAnswer(const ProblemVariant* variant, std::optional<std::size_t> keyColumn,
                                std::string_view text) const {
        // The order decides which mark wins, and the first two tests also guard the dereferences
        // of variant and keyColumn below.
        if (!keyColumn) return "unknown-column";
        if (variant == nullptr) return "unknown-variant";
        if (IsBlank(text)) return "missing";
        const std::optional<long double> answer = ReadClassAnswer(text, m_delimiter);
        return answer && IsRight(m_key.kind, *variant, *keyColumn, *answer) ? "ok" : "wrong";
    }

    const ProblemKey& m_key;
    char m_delimiter;
    // The key's column of each answer column of the header; nothing for one the kind does not answer.
    std::vector<std::optional<std::size_t>> m_keyColumns;
    std::int64_t m_known = 0;
    std::map<std::int64_t, const ProblemVariant*> m_variants;
};

}  // namespace

double ScaleOf(ProblemKind kind, const ProblemVariant& variant, Quantity quantity) {
    const std::vector<ProblemColumn>& columns = ProblemSets::Columns(kind);
    double scale = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The values are matched to the columns by index. Flagged values of −350 and 120 give 350;
        // with no flagged column of the quantity the scale stays 0.
        if (columns[i].scale && columns[i].quantity == quantity) scale = std::max(scale, std::fabs(variant.values[i]));
    }
    return scale;
}

bool IsRight(Quantity quantity, long double answer, long double key, long double scale) {
    const long double difference = Checked::Subtract(answer, key);
    switch (quantity) {
    case Quantity::Stress:
    case Quantity::Strain:
        // The scale keeps a key near zero answerable: with key 0 and scale 300 an answer may be
        // off by 1.5.
        return std::fabs(difference) <= Checked::Multiply(RelativeTolerance, std::max(std::fabs(key), scale));
    // The remainder is taken to the nearest multiple of 180: 89.8 against −90 differs by 179.8,
    // which leaves −0.2 and is right.
    case Quantity::Angle: return std::fabs(std::remainder(difference, 180.0L)) <= AngleToleranceDeg;
    case Quantity::Plain:
    case Quantity::RosetteType: break;
    }
    // With a key of 0 the tolerance is 0 as well, so only an exact 0 is right.
    return std::fabs(difference) <= Checked::Multiply(RelativeTolerance, std::fabs(key));
}

// The column is not range-checked: it must be a valid index into both the kind's columns and the
// variant's values.
bool IsRight(ProblemKind kind, const ProblemVariant& variant, std::size_t column, long double answer) {
    const Quantity quantity = ProblemSets::Columns(kind)[column].quantity;
    return IsRight(quantity, answer, variant.values[column], ScaleOf(kind, variant, quantity));
}

Verdict Judge(ProblemKind kind, const ProblemVariant& variant, std::size_t column, std::string_view text,
              char32_t separator) {
    if (IsBlank(text)) return Verdict::Missing;
    const std::optional<long double> answer = ReadAnswer(text, separator);
    return answer && IsRight(kind, variant, column, *answer) ? Verdict::Right : Verdict::Wrong;
}

std::string CheckClass(std::string_view keyBytes, std::string_view answersBytes) {
    const ProblemKey key = ProblemSets::ReadKey(keyBytes);
    const CsvTable answers = Csv::Read(answersBytes);
    // The size tests come first because the name tests read cells 0 and 1. The names must match
    // exactly, including case.
    if (answers.rows.empty() || answers.rows.front().size() < 2 || answers.rows.front()[0] != "student" ||
        answers.rows.front()[1] != "variant") {
        throw InputError(
            TENSORA_TR("AnswerCheck", "Заголовок файла ответов должен начинаться со столбцов student и variant."));
    }
    const ClassMarker marker(key, answers.rows.front(), answers.delimiter);

    // The header is copied whole, unknown columns included, so that each marked row lines up with
    // it.
    CsvRow resultHeader = answers.rows.front();
    resultHeader.emplace_back("score");
    std::string result = Csv::WriteRow(resultHeader);
    for (std::size_t r = 1; r < answers.rows.size(); ++r) {
        const CsvRow& row = answers.rows[r];
        // A spreadsheet writes the rows it was never given as delimiters alone.
        if (std::all_of(row.begin(), row.end(), [](const std::string& cell) { return IsBlank(cell); })) continue;
        result += Csv::WriteRow(marker.Mark(row));
    }
    return result;
}

}  // namespace tensora::AnswerCheck
