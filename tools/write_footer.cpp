// Writes the footer file podskazki/2-3-1.pds of a data folder: our credit line in Windows-1251,
// every byte shifted by kTextShift, followed by CR LF.
#include "text/encoding.h"
#include "text/shift.h"
#include "text/textfile.h"

#include <iostream>
#include <optional>
#include <string>

namespace {

const char* const kCreditLine = "Кузябрик 4.0 — среда для уроков алгоритмизации";

// A shifted byte that reads as a line break, or as the end of a C string, would cut the line
// short for the reader, so such a credit text is refused.
bool breaksTheLine(const std::string& shifted) {
    for (char c : shifted) {
        if (c == '\r' || c == '\n' || c == '\0') {
            return true;
        }
    }
    return false;
}

int fail(const std::string& message) {
    std::cerr << "write_footer: " << message << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return fail("использование: write_footer ПАПКА_ДАННЫХ");
    }
    const std::optional<std::string> cp1251 = kuzbrik::utf8ToCp1251(kCreditLine);
    if (!cp1251) {
        return fail("строка не записывается в кодировке Windows-1251");
    }
    const std::string shifted = kuzbrik::shiftBytes(*cp1251, kuzbrik::kTextShift);
    if (breaksTheLine(shifted)) {
        return fail("после сдвига в строке появляется перевод строки или нулевой байт");
    }
    const std::string path = std::string(argv[1]) + "/podskazki/2-3-1.pds";
    const kuzbrik::Status written = kuzbrik::writeFileAtomic(path, shifted + "\r\n");
    if (!written.ok()) {
        return fail(written.error());
    }
    return 0;
}
