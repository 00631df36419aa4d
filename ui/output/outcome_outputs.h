#pragma once

#include <QFont>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "core/results_report.h"
#include "ui/output/drawn_picture.h"
#include "ui/output/protocol_page.h"
#include "ui/session/calculation_session.h"

namespace tensora {

// What each output takes from the session's last outcome: the report a solved one, the picture a whole drawing, the
// protocol a solved or a degenerate one. What an outcome cannot give is said in words: the failure's message, or
// the degenerate state's.
namespace OutcomeOutputs {

using ReportOrProblem = std::variant<std::vector<ReportLine>, QString>;
using PictureOrProblem = std::variant<DrawnPicture, QString>;

ReportOrProblem Report(const RecalcOutcome& outcome);

// The outcome's drawing on the frame and in the font of the area it was drawn for, at that area's pixel ratio.
PictureOrProblem Picture(const RecalcOutcome& outcome, const DrawingFrame& frame, const QFont& font, qreal pixelRatio);

// The protocol: a solved state with its report and, when it was drawn whole, `picture`; or the degenerate state's
// message where the report would be, with the strength check of its principal stresses. Otherwise «Протокол не
// сохранён: <the failure's message>».
ProtocolOrProblem Protocol(const CalculationSession& session, const QFont& reportFont,
                           const std::optional<DrawnPicture>& picture);

}  // namespace OutcomeOutputs

}  // namespace tensora
