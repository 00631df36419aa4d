// Any bytes as a calculation file, read as the program opens one, under a decimal comma and under a point. The
// reading gives a calculation that the window can take or a problem that names the file; a calculation written
// back and read again is the same; the separator changes no verdict. A crash, a hang or a sanitizer's report is
// a finding, and so is a broken promise below.

#include <cstddef>
#include <cstdint>
#include <variant>

#include "fuzz/fuzz_check.h"
#include "ui/qtcore/calculation_file_json.h"

using namespace tensora;
using Fuzz::Require;

namespace {

const QString FileName = QStringLiteral("fuzz.tensora");

// The problem's words, or an empty text for a calculation, after the promises of each.
QString Check(const std::variant<Calculation, FileProblem>& result, char32_t separator) {
    if (const auto* problem = std::get_if<FileProblem>(&result)) {
        Require(problem->message.contains(QStringLiteral("«fuzz.tensora»")), "a problem names the file");
        return problem->message;
    }
    const Calculation& calculation = std::get<Calculation>(result);
    Require(!CalculationFile::Problem(calculation).has_value(), "a calculation read is one the window can take");
    const auto again = CalculationJson::Read(CalculationJson::Write(calculation, separator), separator, FileName);
    const auto* reread = std::get_if<Calculation>(&again);
    Require(reread != nullptr && *reread == calculation, "a calculation written and read again is the same");
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString comma = Check(CalculationJson::Read(bytes, U',', FileName), U',');
    const QString point = Check(CalculationJson::Read(bytes, U'.', FileName), U'.');
    Require(comma == point, "the current separator changes neither whether a file is read nor its problem");
    return 0;
}
