#pragma once

#include <cstring>
#include <string>

namespace tensora {

// The ten bytes of an extended value in hexadecimal, sign and exponent first, free of any radix character; the
// padding after them is left out.
inline std::string LongDoubleBits(long double value) {
    unsigned char bytes[sizeof value] = {};
    std::memcpy(bytes, &value, sizeof value);
    std::string text;
    for (int i = 9; i >= 0; --i) {
        text += "0123456789abcdef"[bytes[i] >> 4];
        text += "0123456789abcdef"[bytes[i] & 15];
    }
    return text;
}

}  // namespace tensora
