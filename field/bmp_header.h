// A look at a BMP file's headers before the picture is decoded. The decoder draws a file that ends
// before its pixel array does from memory it never filled, so such a file is refused here.
#pragma once

#include "text/result.h"

#include <string_view>

namespace kuzbrik {

// Succeeds when the BMP file's headers are readable and the file holds every byte of the pixel array
// they describe; otherwise says why it cannot be drawn whole, in Russian, as a phrase that follows
// "файл pics/kz1.bmp".
Status checkBmpHeaders(std::string_view bytes);

} // namespace kuzbrik
