#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/page_diagram.h"
#include "core/solution_steps.h"
#include "core/strength_report.h"
#include "ui/output/protocol_layout.h"
#include "ui/output/protocol_table.h"

namespace tensora {

// The strength check as the protocol shows it.
struct ProtocolStrength {
    std::string principalStresses;  // "σ1 = …;  σ2 = …;  σ3 = …;  τmax абс = …"
    LimitTexts material;
    std::vector<StrengthRow> rows;
};

// The parts every page of the protocol is made of: the sizes of its texts, its section titles, the diagram's
// coordinates, the strength check and the steps.
namespace ProtocolSections {

inline constexpr qreal kTitlePt = 14, kSectionPt = 11, kBodyPt = 10, kTablePt = 9, kSmallPt = 8.5;
inline constexpr qreal kSectionSpacePt = 12, kUnderSectionTitlePt = 3, kRulePt = 0.75, kColumnGapPt = 10;
// The diagram's share of the page's width, and its height against its width.
inline constexpr qreal kDiagramShare = 0.52, kDiagramAspect = 0.8;
// The names and the element's labels in pixels of the windows' screen.
inline constexpr int kDiagramFontPx = 12, kElementFontPx = 9;

inline const QColor kInk = Qt::black;

QString Text(const std::string& text);
// A font in pixels of the windows' screen.
QFont ScreenFont(int pixels);
// "300 МПа".
QString WithUnit(const std::string& value, const std::string& unit);

ProtocolLayout::Block SectionTitle(const ProtocolLayout::Page& page, const QString& title);

// A page of its own under its title, its data in lines under it.
void AddPageHeading(std::vector<ProtocolLayout::Block>& blocks, const ProtocolLayout::Page& page, const QString& title,
                    const QStringList& data);

// What `make` gives, or none where a value of it leaves the numbers held: the page then leaves that part out.
template <typename Make>
auto UnlessBeyondNumbers(Make make) -> std::optional<decltype(make())> {
    try {
        return make();
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

// Draws in pixels of the windows' screen inside a page's rectangle, so that their fonts and sizes keep their
// proportions on paper.
template <typename DrawInPixels>
void InScreenPixels(QPainter& painter, const ProtocolLayout::Page& page, const QRectF& onPage, DrawInPixels draw) {
    const qreal px = page.ScreenPx();
    painter.save();
    painter.translate(onPage.topLeft());
    painter.scale(px, px);
    draw(QRectF(0, 0, onPage.width() / px, onPage.height() / px));
    painter.restore();
}

// The diagram's points' names across, their σ and τ under them in the stress unit.
ProtocolTable CoordinatesTable(const ProtocolLayout::Page& page, const PageDiagram& diagram, const std::string& unit);

// A diagram under its title, fitted to the page's width at the diagram's share, with its points' coordinates in
// `unit` in a table under it.
void AddDiagram(std::vector<ProtocolLayout::Block>& blocks, const ProtocolLayout::Page& page, const QString& title,
                const PageDiagram& diagram, const std::string& unit);

// Lines of results under their title, or the problem that stops them.
void AddLines(std::vector<ProtocolLayout::Block>& blocks, const ProtocolLayout::Page& page, const QString& title,
              const std::string& problem, const std::vector<std::string>& lines);

// The check's title (starting a page of its own when asked), its principal stresses, the material and the table.
void AddStrength(std::vector<ProtocolLayout::Block>& blocks, const ProtocolLayout::Page& page,
                 const ProtocolStrength& strength, const std::string& unit, const QString& title, bool startsPage);

// The steps as the solution window writes them: the headings of their groups in bold and kept with what follows,
// a step that goes on over lines indented after its number, the answer in bold under a rule.
void AddSolution(std::vector<ProtocolLayout::Block>& blocks, const ProtocolLayout::Page& page,
                 const std::vector<SolutionLine>& solution, const QString& title, bool startsPage);

}  // namespace ProtocolSections
}  // namespace tensora
