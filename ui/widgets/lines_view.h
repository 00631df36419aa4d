#pragma once

#include <QPainter>
#include <QTextLayout>
#include <QWidget>
#include <memory>
#include <vector>

class QScrollArea;

namespace tensora {

// Lines of plain text that the user can select with the mouse or the keyboard and copy, for a text the program
// rewrites often: a line that stays the same keeps its laid-out glyphs, and only the lines that change are laid out
// and painted again. The lines do not wrap; the widget is as large as they need.
class LinesView : public QWidget {
    Q_OBJECT
public:
    explicit LinesView(QWidget* parent = nullptr);
    ~LinesView() override;

    void SetLines(const QStringList& lines);
    QStringList Lines() const;
    QString SelectedText() const;
    void SelectAll();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A place in the text: a line and a character position in it.
    struct Place {
        int line = 0, column = 0;
        friend auto operator<=>(const Place&, const Place&) = default;
    };
    // A line laid out in two pieces: the head, which a rewritten line keeps while its text starts the same (the
    // formula of a step), and the tail after it (its numbers). The head ends after a space, where no glyph of the
    // one piece reaches into the other.
    struct Line {
        QString text;
        std::unique_ptr<QTextLayout> head, tail;
        qsizetype headLength = 0;
        qreal headAdvance = 0;
        qreal Width() const;
    };

    std::unique_ptr<QTextLayout> LaidOut(const QString& text) const;
    // Lays the line out anew, its head ending after the last space within its first `keep` characters.
    void LayOut(Line& line, qsizetype keep) const;
    // The new text in the line, reusing its head where the text still starts with it; the x from which the line
    // must be painted again.
    qreal Rewrite(Line& line, const QString& text) const;
    Place PlaceAt(QPoint point) const;
    QRect LineRect(int line) const;
    void Select(Place anchor, Place cursor);
    void CopySelection() const;
    void GrowTo(const Line& line);
    void DrawLine(QPainter& painter, const Line& line, QPointF at, int selectFrom, int selectTo, bool withHead) const;

    std::vector<Line> m_lines;
    Place m_anchor, m_cursor;
    QSize m_content;
};

// Holds the lines in a scroll area of the menus' background, as the solution's windows show them.
void HoldInScrollArea(QScrollArea& scroll, LinesView& lines);

}  // namespace tensora
