#include "ui/solution_window.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/platform/qt_colours.h"
#include "ui/platform/ui_fonts.h"

namespace tensora {
namespace {

// The least the window opens with, for a short text or a note.
constexpr QSize InitialSize{360, 160};

}  // namespace

SolutionWindow::SolutionWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Tool), m_text(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("SolutionWindow"));
    setWindowTitle(QStringLiteral("Решение по шагам"));
    setFont(DialogFont());
    m_text->setObjectName(QStringLiteral("teSolution"));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    SetPaletteColour(*m_text, QPalette::Base, MenuBackground());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_text);
    resize(InitialSize);
}

void SolutionWindow::ShowLines(const std::vector<std::string>& lines, const QFont& font) {
    // The solution's scripts need no shaping; skipping it halves the cost of a new solution's text.
    QFont unshaped = font;
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    if (m_text->font() != unshaped) m_text->setFont(unshaped);
    QString text;
    for (const std::string& line : lines) {
        if (!text.isEmpty()) text += QChar(u'\n');
        text += QString::fromStdString(line);
    }
    if (m_text->toPlainText() == text) return;
    m_text->setPlainText(text);
    // Each line keeps its shaped glyphs, so that painting does not shape it again.
    for (QTextBlock block = m_text->document()->begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

void SolutionWindow::FitText() {
    const QFontMetrics metrics(m_text->font());
    int width = 0;
    const QStringList lines = m_text->toPlainText().split(QChar(u'\n'));
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    const int margins = 2 * static_cast<int>(m_text->document()->documentMargin()) + 2 * m_text->frameWidth() +
                        layout()->contentsMargins().left() + layout()->contentsMargins().right();
    // A line and two characters to spare, so that no scroll bar comes up.
    const int height = metrics.lineSpacing() * static_cast<int>(lines.size() + 2) + margins;
    width += 2 * metrics.averageCharWidth() + margins;
    resize(QSize(width, height).boundedTo(screen()->availableSize() * 3 / 4).expandedTo(InitialSize));
}

void SolutionWindow::ShowNote(const QString& note, const QFont& font) { ShowLines({note.toStdString()}, font); }

}  // namespace tensora
