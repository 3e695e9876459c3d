#include "lang/translator.h"

namespace kuzbrik {

Translation translate(Program&) {
    return {};
}

Translation translateLines(Program& program, const std::vector<std::string>& lines, bool debug) {
    resetTables(program);
    program.listing = lines;
    if (debug) {
        program.listing.emplace_back("конец");
    }
    return translate(program);
}

} // namespace kuzbrik
