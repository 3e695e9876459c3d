/*
 * Adds a fixed amount to every byte modulo 256; unshiftBytes undoes shiftBytes by adding 256 minus
 * the shift.
 */
#include "text/shift.h"

namespace kuzbrik {
namespace {

std::string addToEveryByte(std::string_view bytes, unsigned char amount) {
    std::string result(bytes);
    for (char& c : result) {
        c = static_cast<char>(static_cast<unsigned char>(c) + amount);
    }
    return result;
}

} // namespace

std::string shiftBytes(std::string_view bytes, unsigned char shift) {
    return addToEveryByte(bytes, shift);
}

std::string unshiftBytes(std::string_view bytes, unsigned char shift) {
    // For shift 7 this adds 249, so byte 10 becomes (10 + 249) mod 256 = 3. Shift 0 gives 256,
    // which the cast turns into 0.
    return addToEveryByte(bytes, static_cast<unsigned char>(256 - shift));
}

} // namespace kuzbrik
