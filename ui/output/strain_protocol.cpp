/*
 * Makes the page of strains: Of writes the input lines, then reads the strains and lists their
 * results, and AddTo turns the page into blocks. The input lines come before the reading, so a
 * page without results still shows what was given, with the reason in problem.
 */
#include "ui/output/strain_protocol.h"

#include <QCoreApplication>

#include "core/errors.h"
#include "core/strain_analysis.h"
#include "core/strain_report.h"
#include "ui/output/protocol_sections.h"

namespace tensora::StrainProtocol {
namespace {

using namespace ProtocolSections;
using ProtocolLayout::Block;
using ProtocolLayout::Page;

// Lines are put together as QString for translation and markers but stored as std::string;
// toStdString encodes them in UTF-8, which keeps the Greek and Cyrillic letters.
std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

ProtocolStrain Of(const SpatialTexts& spatial, const StrainTexts& strain, const Calculation& calculation,
                  const DisplaySettings& settings) {
    ProtocolStrain page;
    page.given = strain.given;
    const std::string unit = StressUnits::Symbol(calculation.unit);
    // The modulus text is requested in the calculation's unit and labelled with that unit's
    // symbol, so number and label must change together.
    page.data.push_back(
        Utf8(QStringLiteral("E = %1;  μ = %2")
                 .arg(WithUnit(CalculationFile::YoungModulusText(calculation.material, calculation.unit), unit),
                      Text(calculation.material.poissonRatio))));
    if (strain.given == StrainGiven::Strains) {
        page.data.push_back(
            Utf8(QCoreApplication::translate("Protocol",
                                             "Заданы деформации: εx = %1 µε;  εy = %2 µε;  εz = %3 µε;  γxy = %4 µε;  "
                                             "γyz = %5 µε;  γzx = %6 µε")
                     .arg(Text(strain.epsX), Text(strain.epsY), Text(strain.epsZ), Text(strain.gammaXY),
                          Text(strain.gammaYZ), Text(strain.gammaZX))));
    } else {
        // No numbers here: in this case the strains follow from the stresses of the spatial state.
        page.data.push_back(Utf8(QCoreApplication::translate(
            "Protocol", "Деформации — по закону Гука из напряжений объёмного напряжённого состояния")));
    }
    const StrainReading reading = StrainAnalyses::Read(spatial, strain, calculation.material, calculation.unit);
    if (!reading.strains) {
        // The strain reading's own message comes first; when it is empty, the reason is taken from
        // the reading of the spatial state it rests on.
        page.problem = reading.message.empty() ? reading.spatial.message : reading.message;
        return page;
    }
    try {
        page.results = StrainReport::Lines(reading, strain.given, settings, unit);
    } catch (const ArithmeticError& error) {
        page.results.clear();
        page.problem = error.what();
    }
    return page;
}

// Takes no unit, unlike the spatial page, because the data and result lines were already written
// with theirs.
void AddTo(std::vector<Block>& blocks, const Page& page, const ProtocolStrain& strain) {
    QStringList data;
    for (const std::string& line : strain.data) data << Text(line);
    AddPageHeading(blocks, page, QCoreApplication::translate("Protocol", "Деформации"), data);
    AddLines(blocks, page, QCoreApplication::translate("Protocol", "Результаты расчёта"), strain.problem,
             strain.results);
}

}  // namespace tensora::StrainProtocol
