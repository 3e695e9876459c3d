// The one-byte scrambler of the footer and password files: every byte moved by a fixed amount.
#pragma once

#include <string>
#include <string_view>

namespace kuzbrik {

// The fixed shift of the footer file and of the older password file form.
inline constexpr unsigned char kTextShift = 7;

// Every byte b becomes (b + shift) mod 256, or (b - shift) mod 256.
std::string shiftBytes(std::string_view bytes, unsigned char shift);
std::string unshiftBytes(std::string_view bytes, unsigned char shift);

// The footer and password texts: bytes unshifted by kTextShift.
inline std::string unshiftText(std::string_view bytes) {
    return unshiftBytes(bytes, kTextShift);
}

} // namespace kuzbrik
