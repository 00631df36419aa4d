/*
 * Runs one calculation from input to output file without creating a widget. The output's extension
 * is judged first, then a session is filled, given the default look's paint size and text measure
 * and recalculated, and Write turns its outcome into the file. Problems come back as values rather
 * than exceptions: RunBatchExport hands each text to Fail, whose result of 1 becomes the process's
 * exit code.
 */
#include "app/batch_export.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <optional>
#include <variant>

#include "core/number_text.h"
#include "ui/output/default_look.h"
#include "ui/output/drawing_svg.h"
#include "ui/output/outcome_outputs.h"
#include "ui/output/output_files.h"
#include "ui/qtcore/calculation_file_json.h"
#include "ui/qtcore/error_text.h"
#include "ui/session/calculation_session.h"

namespace tensora {
namespace {

int Fail(const QString& message) {
    // One line, whatever line breaks the message holds.
    const QString line = message.simplified();
    // The byte array from toUtf8 lives until the end of this full statement, so the pointer stays
    // valid while fprintf reads it.
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    return 1;
}

// The output's file, or why the outcome has none for it.
std::optional<QString> Write(OutputFiles::Format format, const QString& path, const CalculationSession& session) {
    const RecalcOutcome& outcome = session.Outcome();
    const OutputLook look = DefaultLook::Look();
    switch (format) {
    case OutputFiles::Format::Text: {
        const OutcomeOutputs::ReportOrProblem report = OutcomeOutputs::Report(outcome);
        // The variant holds either a message or the result, so the message is tested first;
        // std::get on the other alternative would throw std::bad_variant_access.
        if (const auto* problem = std::get_if<QString>(&report)) return *problem;
        return OutputFiles::WriteReport(path, std::get<std::vector<ReportLine>>(report));
    }
    case OutputFiles::Format::Png:
    case OutputFiles::Format::Svg: {
        const OutcomeOutputs::PictureOrProblem picture = OutcomeOutputs::Picture(outcome, look);
        if (const auto* problem = std::get_if<QString>(&picture)) return *problem;
        return OutputFiles::WritePicture(path, format, std::get<DrawnPicture>(picture));
    }
    case OutputFiles::Format::Pdf: {
        const ProtocolOrProblem protocol = OutcomeOutputs::Protocol(session);
        if (const auto* problem = std::get_if<QString>(&protocol)) return *problem;
        return Protocol::WritePdf(path, std::get<ProtocolContent>(protocol));
    }
    }
    return std::nullopt;
}

}  // namespace

int RunBatchExport(const QString& outputFile, const QString& calculationFile) {
    const std::optional<OutputFiles::Format> format = OutputFiles::FormatOf(outputFile);
    // Checked before the calculation is read, so an unknown extension is the problem reported even
    // when the input file is bad too.
    if (!format) {
        return Fail(QCoreApplication::translate("BatchExport",
                                                "Неизвестный формат файла «%1»: ожидается .txt, .png, .svg или .pdf.")
                        .arg(QFileInfo(outputFile).fileName()));
    }
    CalculationSession session;
    if (!calculationFile.isEmpty()) {
        auto loaded = CalculationJson::Load(calculationFile, NumberText::DecimalSeparator());
        if (const auto* problem = std::get_if<FileProblem>(&loaded)) return Fail(ErrorBoxText(problem->message));
        // The calculation is moved out of `loaded`, which must not be read after this line.
        session.SetContent(std::get<Calculation>(std::move(loaded)));
    }
    // Size and measure go in before Recalculate, so that the outcome belongs to them. The measure
    // uses the diagram font of the same default look that Write draws with.
    session.SetPaintSize(DefaultLook::PaintSize.width(), DefaultLook::PaintSize.height());
    session.SetTextMeasure(MeasureIn(DefaultLook::Look().diagramFont));
    session.Recalculate();
    if (const std::optional<QString> problem = Write(*format, outputFile, session)) return Fail(*problem);
    return 0;
}

}  // namespace tensora
