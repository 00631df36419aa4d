#include "ui/document/protocol_printing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <utility>

#include "ui/platform/message_boxes.h"

namespace tensora {
namespace {

// The preview paints its pages through a picture engine of its own; printing paints through the printer's.
bool PaintsThePreview(QPrinter& printer) {
    const QPaintEngine* engine = printer.paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Picture;
}

// The printer lives exactly as long as the preview that paints on it, and is made before it.
struct OwnPrinter {
    QPrinter ownPrinter{QPrinter::HighResolution};
};

// The preview of the protocol's pages, deleted when closed; its print button prints the same pages.
class ProtocolPreview final : private OwnPrinter, public QPrintPreviewDialog {
public:
    ProtocolPreview(QWidget* parent, ProtocolContent content)
        : QPrintPreviewDialog(&ownPrinter, parent), m_content(std::move(content)) {
        setObjectName(QStringLiteral("ProtocolPreview"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowModality(Qt::WindowModal);
        RetranslateUi();
        ownPrinter.setDocName(QCoreApplication::translate("Protocol", "Протокол Tensora"));
        connect(this, &QPrintPreviewDialog::paintRequested, this, &ProtocolPreview::PaintOn);
    }

protected:
    void changeEvent(QEvent* event) override {
        QPrintPreviewDialog::changeEvent(event);
        if (event->type() == QEvent::LanguageChange) RetranslateUi();
    }

private:
    void RetranslateUi() { setWindowTitle(QCoreApplication::translate("Protocol", "Печать протокола")); }

    void PaintOn(QPrinter* target) {
        if (PaintsThePreview(*target)) {
            Protocol::Paint(*target, m_content);
        } else if (const std::optional<QString> problem = Protocol::PrintOn(*target, m_content)) {
            CurrentMessageBoxes().ShowError(this, *problem);
        }
    }

    ProtocolContent m_content;
};

}  // namespace

// The preview holds a copy of the content: the caller's may change while it is open.
void Protocol::Print(QWidget* parent, const ProtocolContent& content) {
    auto* preview = new ProtocolPreview(parent, content);
    preview->open();
}

std::optional<QString> Protocol::PrintOn(QPrinter& printer, const ProtocolContent& content) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        return WritePdf(printer.outputFileName(), content);
    }
    if (Paint(printer, content) && printer.printerState() != QPrinter::Error) return std::nullopt;
    return QCoreApplication::translate("Protocol", "Печать не удалась");
}

}  // namespace tensora
