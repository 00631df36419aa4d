#pragma once

#include <QString>
#include <variant>
#include <vector>

#include "core/results_report.h"
#include "ui/output/drawn_picture.h"
#include "ui/output/output_look.h"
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

// The outcome's whole drawing as the look draws it.
PictureOrProblem Picture(const RecalcOutcome& outcome, const OutputLook& look);

// The protocol under the calculation's header, in its unit: a solved state with its results and the diagram and the
// element drawn for the page, whatever the window shows; or the degenerate state's given stresses and message;
// then the strength check of its principal stresses and the solution, each when the header asks for it, and the
// spatial state's page when the calculation has taken it up and the header asks for it. Otherwise
// «Протокол не сохранён: <the failure's message>».
ProtocolOrProblem Protocol(const CalculationSession& session);

}  // namespace OutcomeOutputs

}  // namespace tensora
