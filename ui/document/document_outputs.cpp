/*
 * Passes the window's last outcome and look, or its whole session, to OutcomeOutputs, which
 * decides between output and reason.
 */
#include "ui/document/document_outputs.h"

#include "ui/document/calculation_document.h"

namespace tensora {

OutcomeOutputs::PictureOrProblem PictureOf(const DocumentWindow& window) {
    return OutcomeOutputs::Picture(window.Session().Outcome(), window.Look());
}

ProtocolOrProblem ProtocolOf(const DocumentWindow& window) { return OutcomeOutputs::Protocol(window.Session()); }

}  // namespace tensora
