#include "ui/solution_window.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/platform/qt_colours.h"
#include "ui/platform/ui_fonts.h"

namespace tensora {
namespace {

// The least the window opens with, for a short text or a note.
constexpr QSize InitialSize{360, 160};
constexpr int SpareCharacters = 12;

// Each changed line is a change of its own, so that only that line is laid out again.
void ReplaceChangedLines(QTextDocument& document, const std::vector<std::string>& lines) {
    QTextBlock block = document.begin();
    for (const std::string& line : lines) {
        const QTextBlock next = block.next();
        const QString text = QString::fromStdString(line);
        if (block.text() != text) {
            QTextCursor cursor(block);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.insertText(text);
        }
        block = next;
    }
    document.clearUndoRedoStacks();
}

}  // namespace

SolutionWindow::SolutionWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Tool), m_text(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("SolutionWindow"));
    setWindowTitle(QStringLiteral("Решение по шагам"));
    setFont(DialogFont());
    m_text->setObjectName(QStringLiteral("teSolution"));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Lines wrap at the window's width rather than scroll sideways; FitText leaves room enough that a keystroke
    // seldom brings a scroll bar up, which would lay the window out and paint the bar at every change.
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    SetPaletteColour(*m_text, QPalette::Base, MenuBackground());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_text);
    resize(InitialSize);
}

void SolutionWindow::ShowLines(const std::vector<std::string>& lines, const QFont& font) {
    // The solution's scripts need no shaping: skipping it makes a new solution cheaper to lay out.
    QFont unshaped = font;
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    if (m_text->font() != unshaped) m_text->setFont(unshaped);
    QTextDocument& document = *m_text->document();
    if (document.blockCount() != static_cast<int>(lines.size())) {
        QStringList all;
        for (const std::string& line : lines) all << QString::fromStdString(line);
        m_text->setPlainText(all.join(QChar(u'\n')));
    } else {
        ReplaceChangedLines(document, lines);
    }
    // Each line keeps its shaped glyphs, so that painting does not shape it again.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

void SolutionWindow::FitText() {
    const QFontMetrics metrics(m_text->font());
    int width = 0;
    const QStringList lines = m_text->toPlainText().split(QChar(u'\n'));
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    const int margins = 2 * static_cast<int>(m_text->document()->documentMargin()) + 2 * m_text->frameWidth() +
                        layout()->contentsMargins().left() + layout()->contentsMargins().right();
    // Room for longer numbers: twelve characters across and three lines down.
    const int height = metrics.lineSpacing() * static_cast<int>(lines.size() + 3) + margins;
    width += SpareCharacters * metrics.averageCharWidth() + margins;
    resize(QSize(width, height).boundedTo(screen()->availableSize() * 3 / 4).expandedTo(InitialSize));
}

void SolutionWindow::ShowNote(const QString& note, const QFont& font) { ShowLines({note.toStdString()}, font); }

}  // namespace tensora
