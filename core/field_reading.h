#pragma once

#include <string>
#include <variant>

namespace tensora::FieldReading {

// A field's value as a double, or what is wrong with its text, the field called `name`: not a number, the wrong
// separator, too large for a double, or so small that a double holds it only without its full precision.
std::variant<double, std::string> Number(const std::string& text, const std::string& name);

}  // namespace tensora::FieldReading
