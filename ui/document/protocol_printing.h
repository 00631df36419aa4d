#pragma once

#include <QString>
#include <optional>

#include "ui/output/protocol_page.h"

class QPrinter;
class QWidget;

namespace tensora::Protocol {

// The print dialog's preview of the protocol, printed through QPrinter when the user asks; a failure shows one box.
void Print(QWidget* parent, const ProtocolContent& content);

// Prints the protocol on a printer the print dialog set up. Printed to a file, the pages are made in memory and
// written whole, so that a failure leaves the old file as it was; a printer that cannot begin or that ends in
// its error state gives "Печать не удалась" (QPrinter has no reason of its own). The problem in words.
std::optional<QString> PrintOn(QPrinter& printer, const ProtocolContent& content);

}  // namespace tensora::Protocol
