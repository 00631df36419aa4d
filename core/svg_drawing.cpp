#include "core/svg_drawing.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <utility>

#include "core/number_text.h"

namespace tensora {
namespace {

// An integer number of half pixels as an SVG number, written exactly: "-3", "7.5", "-0.5". Every coordinate
// of the document is a 32-bit position plus at most a half, which 64 bits hold with room to spare.
std::string Halves(std::int64_t halves) {
    const bool negative = halves < 0;
    const std::int64_t magnitude = negative ? -halves : halves;
    std::string text = negative ? "-" : "";
    text += NumberText::WriteInteger(magnitude / 2);
    if (magnitude % 2 != 0) text += ".5";
    return text;
}

std::string Whole(std::int64_t n) { return NumberText::WriteInteger(n); }

// The centre of pixel column or row n.
std::string Centre(std::int64_t n) { return Halves(2 * n + 1); }

std::string Hex(Colour c) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t channel : {c.red, c.green, c.blue}) {
        text += digits[channel >> 4U];
        text += digits[channel & 0xFU];
    }
    return text;
}

std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// floor(n / d) for d > 0.
std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    const std::int64_t quotient = n / d;
    return n % d < 0 ? quotient - 1 : quotient;
}

// The code points of a UTF-8 text; a byte that starts no valid sequence (a stray continuation, an overlong or
// surrogate form, a cut-off sequence) stands for U+FFFD, as the paint area shows it.
template <class Receive>
void ForEachCodePoint(std::string_view text, Receive receive) {
    constexpr char32_t replacement = 0xFFFD;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0, smallest = 0;
        if (lead < 0x80U) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0U) == 0xC0U) {
            length = 2;
            code = lead & 0x1FU;
            smallest = 0x80;
        } else if ((lead & 0xF0U) == 0xE0U) {
            length = 3;
            code = lead & 0x0FU;
            smallest = 0x800;
        } else if ((lead & 0xF8U) == 0xF0U) {
            length = 4;
            code = lead & 0x07U;
            smallest = 0x10000;
        }
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0U) == 0x80U;
            code = (code << 6U) | (next & 0x3FU);
        }
        valid = valid && code >= smallest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (!valid) {
            receive(replacement);
            ++i;
            continue;
        }
        receive(code);
        i += length;
    }
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0U | (code >> 6U));
        out += static_cast<char>(0x80U | (code & 0x3FU));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0U | (code >> 12U));
        out += static_cast<char>(0x80U | ((code >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (code & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (code >> 18U));
        out += static_cast<char>(0x80U | ((code >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((code >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (code & 0x3FU));
    }
}

// Char ::= #x9 | #xA | #xD | [#x20-#xD7FF] | [#xE000-#xFFFD] | [#x10000-#x10FFFF]
bool AllowedInXml(char32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || code >= 0x10000;
}

// Whether an apostrophe is written as an entity: in a text it is, like every quote; in an attribute value,
// which is always in double quotes here, it can stand as it is.
enum class Apostrophe { Escaped, Kept };

// A text as XML character data that is also a valid attribute value in double quotes: the markup characters
// as entities, tab and line breaks as references (a parser would otherwise fold them into spaces in an
// attribute and turn CR into LF anywhere), and the characters XML 1.0 does not allow left out.
std::string XmlEscaped(std::string_view text, Apostrophe apostrophe = Apostrophe::Escaped) {
    std::string out;
    out.reserve(text.size());
    ForEachCodePoint(text, [&out, apostrophe](char32_t code) {
        switch (code) {
        case U'&': out += "&amp;"; return;
        case U'<': out += "&lt;"; return;
        case U'>': out += "&gt;"; return;
        case U'"': out += "&quot;"; return;
        case U'\'': out += apostrophe == Apostrophe::Escaped ? "&apos;" : "'"; return;
        case U'\t': out += "&#9;"; return;
        case U'\n': out += "&#10;"; return;
        case U'\r': out += "&#13;"; return;
        default: break;
        }
        if (AllowedInXml(code)) AppendUtf8(out, code);
    });
    return out;
}

// The family as a CSS string in single quotes (a family name may hold spaces, commas or quotes), ready for an
// attribute value. Control characters, which no family name holds and a CSS string cannot, are left out.
std::string FontFamilyValue(std::string_view family) {
    std::string css = "'";
    for (const char c : family) {
        if (static_cast<unsigned char>(c) < 0x20U || c == 0x7F) continue;
        if (c == '\\' || c == '\'') css += '\\';
        css += c;
    }
    css += '\'';
    return XmlEscaped(css, Apostrophe::Kept);
}

// The box of a rectangle or an ellipse, corners normalised: columns left..right-1, rows top..bottom-1.
struct Box {
    std::int64_t left, top, right, bottom;
    std::int64_t Width() const { return right - left; }
    std::int64_t Height() const { return bottom - top; }
};

Box BoxOf(const DrawOp& op) {
    return {std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2), std::max(op.y1, op.y2)};
}

const char* ClassOf(DrawOp::Kind kind) {
    switch (kind) {
    case DrawOp::Kind::Rectangle: return "rect";
    case DrawOp::Kind::Ellipse: return "ellipse";
    case DrawOp::Kind::EllipseOutline: return "outline";
    case DrawOp::Kind::LineTo: return "line";
    case DrawOp::Kind::Text: return "text";
    case DrawOp::Kind::SetPen:
    case DrawOp::Kind::MoveTo: break;
    }
    return "";
}

// What an operation that covers no pixel leaves: its mark alone, so that every drawing operation has its element.
std::string EmptyElement(DrawOp::Kind kind) { return std::string("<g class=\"") + ClassOf(kind) + "\"/>\n"; }

// The paint area's line covers, for each step along its major axis from the first pixel up to the end pixel
// (left out), the pixel nearest the true line. Here it runs from the centre of its first pixel to the centre
// of its last one with square caps half a pixel long, so that a horizontal or vertical line covers exactly
// the paint area's pixels and a slanted one the band from its first to its last pixel. The last pixel is one
// step back from the end along the major axis; across it, at step L - 1 of L,
//   round((L - 1) d / L) = d + floor((L - 1 - 2d) / (2L)),
// a half rounded down as the paint area rounds it; with |d| <= L the floor is -1, 0 or 1.
std::string LineElement(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY, Colour pen) {
    const std::int64_t dx = std::int64_t{toX} - fromX, dy = std::int64_t{toY} - fromY;
    if (dx == 0 && dy == 0) return EmptyElement(DrawOp::Kind::LineTo);
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t length = xMajor ? std::abs(dx) : std::abs(dy);
    const std::int64_t majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t minorOffset = FloorDiv(length - 1 - 2 * (xMajor ? dy : dx), 2 * length);
    const std::int64_t lastX = xMajor ? toX - majorStep : toX + minorOffset;
    const std::int64_t lastY = xMajor ? toY + minorOffset : toY - majorStep;
    return "<line class=\"line\" x1=\"" + Centre(fromX) + "\" y1=\"" + Centre(fromY) + "\" x2=\"" + Centre(lastX) +
           "\" y2=\"" + Centre(lastY) + "\" stroke=\"" + Hex(pen) +
           "\" stroke-width=\"1\" stroke-linecap=\"square\"/>\n";
}

// A rectangle's outline runs through the centres of its outermost pixels, so that its one-pixel stroke covers
// exactly those pixels, and the brush fills what lies inside. An ellipse is inscribed in the same way: its
// stroke reaches out to the box's edges. A box one or two pixels wide or high is all outline, a bar in the pen.
std::string BoxElement(const DrawOp& op, Colour pen, Colour brush) {
    const Box box = BoxOf(op);
    if (box.Width() == 0 || box.Height() == 0) return EmptyElement(op.kind);
    const std::string cls = ClassOf(op.kind);
    if (box.Width() <= 2 || box.Height() <= 2) {
        return "<rect class=\"" + cls + "\" x=\"" + Whole(box.left) + "\" y=\"" + Whole(box.top) + "\" width=\"" +
               Whole(box.Width()) + "\" height=\"" + Whole(box.Height()) + "\" fill=\"" + Hex(pen) +
               "\" stroke=\"none\"/>\n";
    }
    const std::string fill = op.kind == DrawOp::Kind::EllipseOutline ? "none" : Hex(brush);
    const std::string paint = "\" fill=\"" + fill + "\" stroke=\"" + Hex(pen) + "\" stroke-width=\"1\"/>\n";
    if (op.kind == DrawOp::Kind::Rectangle) {
        return "<rect class=\"rect\" x=\"" + Centre(box.left) + "\" y=\"" + Centre(box.top) + "\" width=\"" +
               Whole(box.Width() - 1) + "\" height=\"" + Whole(box.Height() - 1) + paint;
    }
    return "<ellipse class=\"" + cls + "\" cx=\"" + Halves(box.left + box.right) + "\" cy=\"" +
           Halves(box.top + box.bottom) + "\" rx=\"" + Halves(box.Width() - 1) + "\" ry=\"" + Halves(box.Height() - 1) +
           paint;
}

// The cell first, advance by height in the brush, then the glyphs with their baseline at the ascent below the
// cell's top.
std::string TextElements(std::int32_t x, std::int32_t y, const std::string& text, TextExtent extent,
                         const DrawingFrame& frame) {
    std::string elements = "<rect class=\"text-bg\" x=\"" + Whole(x) + "\" y=\"" + Whole(y) + "\" width=\"" +
                           Whole(std::max(extent.advance, 0)) + "\" height=\"" + Whole(std::max(extent.height, 0)) +
                           "\" fill=\"" + Hex(frame.background) + "\" stroke=\"none\"/>\n";
    elements += "<text class=\"text\" x=\"" + Whole(x) + "\" y=\"" + Whole(std::int64_t{y} + extent.ascent) +
                "\" font-family=\"" + FontFamilyValue(frame.fontFamily) + "\" font-size=\"" +
                Whole(frame.fontPixelSize) + "px\" font-weight=\"" + (frame.bold ? "bold" : "normal") +
                "\" font-style=\"" + (frame.italic ? "italic" : "normal") + "\" fill=\"" + Hex(frame.textColour) +
                "\" stroke=\"none\" xml:space=\"preserve\" style=\"white-space:pre\">" + XmlEscaped(text) + "</text>\n";
    return elements;
}

}  // namespace

SvgCanvas::SvgCanvas(DrawingFrame frame, TextMeasure measure)
    : m_frame(std::move(frame)), m_measure(std::move(measure)), m_pen(m_frame.pen) {}

void SvgCanvas::Apply(const DrawOp& op) {
    switch (op.kind) {
    case DrawOp::Kind::SetPen: m_pen = op.colour; break;
    case DrawOp::Kind::MoveTo:
        m_x = op.x1;
        m_y = op.y1;
        break;
    case DrawOp::Kind::LineTo:
        m_body += LineElement(m_x, m_y, op.x1, op.y1, m_pen);
        m_x = op.x1;
        m_y = op.y1;
        break;
    case DrawOp::Kind::Rectangle:
    case DrawOp::Kind::Ellipse:
    case DrawOp::Kind::EllipseOutline: m_body += BoxElement(op, m_pen, m_frame.background); break;
    case DrawOp::Kind::Text: {
        // The position moves on by the advance, held to 32 bits as the paint area holds it.
        const TextExtent extent = m_measure ? m_measure(op.text) : TextExtent{};
        m_body += TextElements(op.x1, op.y1, op.text, extent, m_frame);
        m_x = Saturate(std::int64_t{op.x1} + extent.advance);
        m_y = op.y1;
        break;
    }
    }
}

std::string SvgCanvas::Document() const {
    const std::string width = Whole(std::max<std::int32_t>(m_frame.width, 0));
    const std::string height = Whole(std::max<std::int32_t>(m_frame.height, 0));
    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The paint area's pixels are aliased; crisp edges ask a viewer for the same.
    document += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width + "\" height=\"" + height +
                "\" viewBox=\"0 0 " + width + " " + height + "\" shape-rendering=\"crispEdges\">\n";
    document += "<rect class=\"background\" x=\"0\" y=\"0\" width=\"" + width + "\" height=\"" + height + "\" fill=\"" +
                Hex(m_frame.background) + "\" stroke=\"none\"/>\n";
    document += m_body;
    document += "</svg>\n";
    return document;
}

}  // namespace tensora
