// Letter case in UTF-8 text as the older program's folders and our teachers' files need it.
#pragma once

#include <string>
#include <string_view>

namespace kuzbrik {

// Lower-cases the Latin capitals and the Cyrillic capitals А..Я and Ё; everything else stays.
std::string foldCase(std::string_view utf8);

// The text with its first character made a capital when it is a small Latin letter, а..я or ё; the
// rest stays. Whole characters only: a message is never cut inside a letter.
std::string capitalisedFirst(std::string_view utf8);

} // namespace kuzbrik
