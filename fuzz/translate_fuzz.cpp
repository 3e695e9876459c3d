// Arbitrary bytes as a program file: the translator must not crash or hang, and every program it
// accepts must keep the promises the executor relies on.
#include "invariants.h"
#include "lang/translator.h"
#include "text/encoding.h"
#include "text/lines.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text =
        kuzbrik::decodeFileText(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<std::string> lines = kuzbrik::splitLines(text);
    if (lines.empty()) {
        return 0;
    }
    for (bool debug : {false, true}) {
        kuzbrik::Program program;
        const kuzbrik::Translation t = kuzbrik::translateLines(program, lines, debug);
        if (t.ok) {
            const std::string broken = kuzbrik::testing::brokenInvariant(program);
            if (!broken.empty()) {
                std::fprintf(stderr, "broken invariant: %s\n", broken.c_str());
                std::abort();
            }
        } else if (t.offendingLine < 0 || t.offendingLine >= static_cast<int>(program.listing.size())) {
            std::fprintf(stderr, "offending line %d outside the listing\n", t.offendingLine);
            std::abort();
        }
    }
    return 0;
}
