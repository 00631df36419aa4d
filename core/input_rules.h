#pragma once

#include <string_view>

namespace tensora {

namespace InputRules {
// The key filter of the stress fields; key is the typed character (8 backspace, 13 carriage return).
bool AdmitKey(char32_t key, std::string_view text);
// Whether an edited stress field redraws at once.
bool ShouldRedraw(std::string_view text);
}  // namespace InputRules

}  // namespace tensora
