#pragma once

#include "ui/output/outcome_outputs.h"

namespace tensora {

class DocumentWindow;

// The outputs of the window's calculation: its last outcome's whole drawing and its protocol (a solved or a degenerate
// outcome), or why there is none; as the file menu writes and prints them.
OutcomeOutputs::PictureOrProblem PictureOf(const DocumentWindow& window);
ProtocolOrProblem ProtocolOf(const DocumentWindow& window);

}  // namespace tensora
