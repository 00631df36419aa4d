#pragma once

#include <stdexcept>

namespace tensora {

// The only exceptions the core throws; what() is the message shown to the user.

// A text that is not a number.
class ConversionError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A floating-point fault; what() is one of the three messages in checked_math.h.
class ArithmeticError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value that is a number but not one the calculation allows (a zero normal); what() is the core's text in the
// interface's language.
class InputError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace tensora
