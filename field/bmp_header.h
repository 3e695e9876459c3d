// A look at a BMP file's headers before the picture is decoded. The decoder draws a file that ends
// before its pixel array does from memory it never filled, so such a file is refused here.
#pragma once

#include <string>
#include <string_view>

namespace kuzbrik {

// Why the BMP file `bytes` cannot be drawn whole, in Russian, or an empty string when its headers
// are readable and the file holds every byte of the pixel array they describe.
std::string bmpTruncation(std::string_view bytes);

} // namespace kuzbrik
