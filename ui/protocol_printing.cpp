#include <QCoreApplication>
#include <QEvent>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <utility>

#include "ui/protocol_page.h"

namespace tensora {
namespace {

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
        connect(this, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter* target) { Protocol::Paint(*target, m_content); });
    }

protected:
    void changeEvent(QEvent* event) override {
        QPrintPreviewDialog::changeEvent(event);
        if (event->type() == QEvent::LanguageChange) RetranslateUi();
    }

private:
    void RetranslateUi() { setWindowTitle(QCoreApplication::translate("Protocol", "Печать протокола")); }

    ProtocolContent m_content;
};

}  // namespace

// The preview holds a copy of the content: the caller's may change while it is open.
void Protocol::Print(QWidget* parent, const ProtocolContent& content) {
    auto* preview = new ProtocolPreview(parent, content);
    preview->open();
}

}  // namespace tensora
