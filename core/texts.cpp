/*
 * Routes core texts through one process-wide translator pointer, and fills their numbered
 * placeholders in a separate step that shares no state with it.
 */
#include "core/texts.h"

#include <atomic>
#include <cstddef>

namespace tensora::Texts {
namespace {

std::atomic<Translator> installed{nullptr};

}  // namespace

void SetTranslator(Translator translator) { installed.store(translator, std::memory_order_release); }

std::string Translate(const char* context, const char* source) {
    // Loaded once, so the pointer tested for null is the one called even if another thread swaps
    // it meanwhile.
    const Translator translator = installed.load(std::memory_order_acquire);
    return translator != nullptr ? translator(context, source) : std::string(source);
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[at + 1] - '1');
            // With the single value "A", "%1%2" gives "A%2": index 1 is out of range, so that '%'
            // is copied as plain text.
            if (index < values.size()) {
                filled += values.begin()[index];
                ++at;
                continue;
            }
        }
        filled += text[at];
    }
    return filled;
}

}  // namespace tensora::Texts
