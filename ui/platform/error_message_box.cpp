#include "ui/platform/error_message_box.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "ui/platform/text_lines.h"
#include "ui/qtcore/application_title.h"

namespace tensora {
namespace {

// The widest QMessageBox lets itself grow: a wider text it cuts off instead of wrapping.
int WidestQtMessageBoxPx(int availableWidthPx) {
    return availableWidthPx <= 1024 ? availableWidthPx : std::min(availableWidthPx - 480, 1000);
}

// The window manager's frame round the box. A window's frame is known only once it has been shown, so until
// the box's own is, that of the window it belongs to stands in for it.
QMargins ExpectedFrameMargins(const QWidget& box) {
    for (const QWidget* widget : {&box, static_cast<const QWidget*>(box.parentWidget())}) {
        if (widget == nullptr || widget->window()->windowHandle() == nullptr) continue;
        const QMargins margins = widget->window()->windowHandle()->frameMargins();
        if (!margins.isNull()) return margins;
    }
    return {};
}

}  // namespace

ErrorMessageBox::ErrorMessageBox(const QString& message, QWidget* parent)
    : QMessageBox(QMessageBox::Critical, ApplicationTitle(), message, QMessageBox::Ok, parent) {}

void ErrorMessageBox::showEvent(QShowEvent* event) {
    // QMessageBox sizes the box for the screen it is on, and only then is it centred on its parent, which may be
    // on another screen.
    if (parentWidget() != nullptr) setScreen(parentWidget()->screen());
    // Before QMessageBox sizes the box to the label it finds in its layout.
    FitToScreen();
    QMessageBox::showEvent(event);
}

void ErrorMessageBox::FitToScreen() {
    auto* textLabel = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (textLabel == nullptr || grid == nullptr) return;  // a QMessageBox built otherwise keeps its own look

    const QRect available = screen()->availableGeometry();
    const QMargins frame = ExpectedFrameMargins(*this);
    const int boxWidthPx =
        std::min(WidestQtMessageBoxPx(available.width()), available.width() - frame.left() - frame.right());
    const int boxHeightPx = available.height() - frame.top() - frame.bottom();

    // What the icon, the button row, the spacing and the margins take: the box with its text on one line, less
    // that line.
    if (m_fittedLabel != nullptr) m_fittedLabel->hide();
    textLabel->show();
    textLabel->setWordWrap(false);
    grid->activate();
    const QSize around = grid->totalMinimumSize() - textLabel->minimumSizeHint();

    const QFont font = textLabel->font();
    const QFontMetrics metrics(font);
    const int lineWidthPx = std::max(boxWidthPx - around.width(), metrics.maxWidth());
    const int maxLines = (boxHeightPx - around.height()) / metrics.lineSpacing();
    const QString message = text();
    const QStringList lines = TextLines::Break(message, font, lineWidthPx);
    if (TextLines::WidestWordPx(message, font) <= lineWidthPx && lines.size() <= maxLines) return;

    if (m_fittedLabel == nullptr) {
        m_fittedLabel = new QLabel(this);
        m_fittedLabel->setTextFormat(Qt::PlainText);
        m_fittedLabel->setTextInteractionFlags(Qt::NoTextInteraction);  // so that Ctrl+C copies the whole text
        m_fittedLabel->setAlignment(textLabel->alignment());
        m_fittedLabel->setFont(font);
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(textLabel), &row, &column, &rowSpan, &columnSpan);
        grid->addWidget(m_fittedLabel, row, column, rowSpan, columnSpan);
    }
    m_fittedLabel->setText(TextLines::ElideMiddle(lines, maxLines).join(QLatin1Char('\n')));
    textLabel->hide();
    m_fittedLabel->show();
}

void ErrorMessageBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(CopiedText());
        return;
    }
    QMessageBox::keyPressEvent(event);
}

// What Ctrl+C copies, for pasting into a report or a message: the title, the whole text and the buttons
// between rules.
QString ErrorMessageBox::CopiedText() const {
    const QString rule = QStringLiteral("---------------------------\n");
    QString copied = rule + windowTitle() + QLatin1Char('\n') + rule + text() + QLatin1Char('\n') + rule;
    for (const QAbstractButton* button : buttons()) copied += button->text() + QStringLiteral("   ");
    return copied + QLatin1Char('\n') + rule;
}

}  // namespace tensora
