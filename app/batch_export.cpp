#include "app/batch_export.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <optional>

#include "ui/diagram_export.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/run_guarded.h"
#include "ui/un_more.h"

namespace tensora {
namespace {

// Keeps the first box the window would show: with no one to answer it, it ends the export.
class FirstBox final : public MessageBoxes {
public:
    void ShowError(QWidget*, const QString& message) override { Keep(ErrorBoxText(message)); }
    void ShowInformation(QWidget*, const QString& text) override { Keep(text); }
    const std::optional<QString>& Message() const { return m_message; }

private:
    void Keep(const QString& message) {
        if (!m_message) m_message = message;
    }
    std::optional<QString> m_message;
};

enum class Output { Report, Png, Svg, Protocol };

std::optional<Output> OutputOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("txt")) return Output::Report;
    if (suffix == QLatin1String("png")) return Output::Png;
    if (suffix == QLatin1String("svg")) return Output::Svg;
    if (suffix == QLatin1String("pdf")) return Output::Protocol;
    return std::nullopt;
}

QByteArray ReportText(const std::vector<ReportLine>& lines) {
    QByteArray text;
    for (const ReportLine& line : lines) text += QByteArray::fromStdString(line.text) + '\n';
    return text;
}

std::optional<QString> Write(Output output, const QString& path, TForm1& window) {
    switch (output) {
    case Output::Report:
        return DiagramExport::WriteFile(
            path, ReportText(window.Session().Outcome().report.value_or(std::vector<ReportLine>{})));
    case Output::Png: return DiagramExport::Write(path, DiagramExport::Format::Png, window.Diagram());
    case Output::Svg: return DiagramExport::Write(path, DiagramExport::Format::Svg, window.Diagram());
    case Output::Protocol: {
        const ProtocolOrProblem protocol = window.Protocol();
        if (const auto* problem = std::get_if<QString>(&protocol)) return *problem;
        return Protocol::WritePdf(path, std::get<ProtocolContent>(protocol));
    }
    }
    return std::nullopt;
}

int Fail(const QString& message) {
    // One line, whatever line breaks the message holds.
    QString line = message.simplified();
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    return 1;
}

}  // namespace

int RunBatchExport(const QString& outputFile, const QString& calculationFile) {
    const std::optional<Output> output = OutputOf(outputFile);
    if (!output) {
        return Fail(QCoreApplication::translate("BatchExport",
                                                "Неизвестный формат файла «%1»: ожидается .txt, .png, .svg или .pdf.")
                        .arg(QFileInfo(outputFile).fileName()));
    }
    FirstBox boxes;
    SetMessageBoxes(&boxes);
    int exitCode = 0;
    {
        TForm1 window;
        // Shown on the offscreen platform only: the layout gives the paint area the default window's size.
        window.show();
        const bool refused = !calculationFile.isEmpty() && !window.Document().Open(calculationFile);
        // The protocol says itself whether there is one (a degenerate state has one); the report and the picture need
        // the state solved and drawn, which the recalculation's box would otherwise have said was not so.
        if (boxes.Message() && (refused || *output != Output::Protocol)) {
            exitCode = Fail(*boxes.Message());
        } else if (const auto problem = Write(*output, outputFile, window)) {
            exitCode = Fail(*problem);
        }
    }
    SetMessageBoxes(nullptr);
    return exitCode;
}

}  // namespace tensora
