// The language reference: every word of the language in a section with a short working program, run on a
// small field so that the window can show the field before and after it.
#pragma once

#include "field/board.h"
#include "lang/translator.h"

#include <span>
#include <string>
#include <string_view>

namespace kuzbrik {

struct ReferenceSection {
    std::string_view title;
    std::string_view text;    // what the words do, in a pupil's words
    std::string_view example; // a whole program
    // The field the example runs on, rows from the top as cell codes ('A' the executor, '7' a wall block,
    // '1'..'4' green, blue, red and yellow cubes).
    std::array<std::string_view, kFieldSize> field;
};

std::span<const ReferenceSection> referenceSections();

struct ExampleRun {
    Translation translation;
    Board before;
    Board after;
    std::string status; // the run's message; empty when it ended well
};

// Translates the example and runs it on its field without a window.
ExampleRun runReferenceExample(const ReferenceSection& section);

// Whether the run changed the field or the executor's place or facing, so that pictures show something.
bool exampleMoves(const ExampleRun& run);

} // namespace kuzbrik
