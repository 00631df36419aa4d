#include "ui/teaching/solution_window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/output/default_look.h"
#include "ui/platform/qt_colours.h"
#include "ui/widgets/lines_view.h"

namespace tensora {
namespace {

// The least the window opens with, for a short text or a note.
constexpr QSize InitialSize{360, 160};
// Room for longer numbers: characters across and lines down.
constexpr int SpareCharacters = 12;
constexpr int SpareLines = 3;

}  // namespace

SolutionWindow::SolutionWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool), m_scroll(new QScrollArea(this)), m_text(new LinesView) {
    setObjectName(QStringLiteral("SolutionWindow"));
    setFont(DialogFont());
    m_text->setObjectName(QStringLiteral("teSolution"));
    HoldInScrollArea(*m_scroll, *m_text);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_scroll);
    resize(InitialSize);
    RetranslateUi();
}

void SolutionWindow::RetranslateUi() { setWindowTitle(tr("Решение по шагам")); }

// The lines follow the main window's redraw in the new language.
void SolutionWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

void SolutionWindow::ShowLines(const std::vector<std::string>& lines, const QFont& font) {
    // The solution's scripts need no shaping: skipping it makes a new solution cheaper to lay out.
    QFont unshaped = font;
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    if (m_text->font() != unshaped) m_text->setFont(unshaped);
    QStringList texts;
    for (const std::string& line : lines) texts << QString::fromStdString(line);
    m_text->SetLines(texts);
}

void SolutionWindow::ShowNote(const QString& note, const QFont& font) { ShowLines({note.toStdString()}, font); }

QSize SolutionWindow::TextSize() const {
    const QFontMetrics metrics(m_text->font());
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * m_scroll->frameWidth();
    const QSize room(SpareCharacters * metrics.averageCharWidth() + frame + margins.left() + margins.right(),
                     SpareLines * metrics.lineSpacing() + frame + margins.top() + margins.bottom());
    return (m_text->sizeHint() + room).expandedTo(InitialSize);
}

}  // namespace tensora
