#pragma once

namespace tensora {

// The decimal separator of the user's locale settings.
char32_t SystemDecimalSeparator();

}  // namespace tensora
