#pragma once

#include <QString>
#include <vector>

#include "core/strength_report.h"
#include "ui/output/protocol_layout.h"

namespace tensora::StrengthTableLayout {

// The check's table across the page's width, in the largest of the table's sizes at which every text fits its
// column on one line; the theory and formula columns share out what the texts leave. Where even the smallest size
// is too wide, their texts go on over lines. The heading row first, each row a block, all kept on one page where
// they fit on one. The columns of σэкв and [σ] name the unit, when there is one.
void AddTo(std::vector<ProtocolLayout::Block>& blocks, const ProtocolLayout::Page& page,
           const std::vector<StrengthRow>& rows, const QString& unit);

}  // namespace tensora::StrengthTableLayout
