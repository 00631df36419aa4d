/*
 * Builds the answer key as a PDF in memory. Blocks lays the key's text out as a title block
 * followed by one block per variant, Paginate gives the blocks their pages, and Bytes draws them
 * through a painter on a PDF writer. The page layout has to be set before the page is measured,
 * because line wrapping and block heights follow from the measured size.
 */
#include "ui/output/problem_key_pdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "core/problem_key_text.h"
#include "ui/output/protocol_layout.h"
#include "ui/output/protocol_sections.h"

namespace tensora::ProblemKeyPdf {
namespace {

using namespace ProtocolSections;
using ProtocolLayout::Block;
using ProtocolLayout::BlockBuilder;
using ProtocolLayout::Page;
using ProtocolLayout::SansFont;

constexpr qreal kMarginMm = 15;

std::vector<Block> Blocks(const Page& page, const ProblemKey& key, const DisplaySettings& settings) {
    std::vector<Block> blocks;
    BlockBuilder title(page);
    title.Line(Text(ProblemKeyText::Title(key)), SansFont(kTitlePt, true));
    blocks.push_back(title.Take());
    for (const ProblemKeyText::VariantLines& variant : ProblemKeyText::Lines(key, settings)) {
        BlockBuilder builder(page);
        builder.Line(Text(variant.title), SansFont(kBodyPt, true));
        // The indent shows only when the text is wider than the page: the first line stays at the
        // left edge, the lines after it move in by one body size.
        builder.Line(Text(variant.data), SansFont(kBodyPt), kInk, page.Pt(kBodyPt));
        builder.Line(Text(variant.answers), SansFont(kBodyPt), kInk, page.Pt(kBodyPt));
        blocks.push_back(builder.Take(kSectionSpacePt));
    }
    return blocks;
}

}  // namespace

QByteArray Bytes(const ProblemKey& key, const DisplaySettings& settings) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QCoreApplication::translate("ProblemKeyPdf", "Ключ к вариантам Tensora"));
    writer.setCreator(QStringLiteral("Tensora"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    const Page page = ProtocolLayout::PageOf(writer);
    // The placed entries point into this vector, so it has to stay unchanged until the last page
    // is drawn.
    const std::vector<Block> blocks = Blocks(page, key, settings);
    const std::vector<std::vector<ProtocolLayout::Placed>> pages = ProtocolLayout::Paginate(blocks, page.BodyHeight());
    QPainter painter(&writer);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (std::size_t number = 0; number < pages.size(); ++number) {
        if (number > 0) writer.newPage();
        for (const ProtocolLayout::Placed& placed : pages[number]) placed.block->draw(painter, placed.top);
    }
    // Ending the painter completes the document, so the bytes are whole before they are returned.
    painter.end();
    return pdf;
}

}  // namespace tensora::ProblemKeyPdf
