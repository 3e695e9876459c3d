/*
 * Turns text of any script into gtest-safe case names and terminal-safe printouts. identifierOf
 * and printableText step through the text one UTF-8 character at a time with characterAt, which
 * falls back to a single invalid byte when utf8CharacterAt finds no character, so every byte is
 * consumed exactly once. identifierOf sends each character into a Words builder: letters and
 * digits extend the current word, separators close it, and some characters become words of their
 * own, so runs of separators collapse into one '_'. The joined result is then cut by shortened.
 * uniqueCaseName keeps one static set of names, shared by all calls and cleared at index 0.
 */
#include "case_text.h"

#include "text/utf8.h"

#include <cctype>
#include <cstdio>
#include <set>

namespace kuzbrik::testing {

namespace {

// One character of UTF-8 text: its code point, or a lone byte that starts no valid character.
struct Character {
    // For an invalid byte this holds the raw byte value rather than a code point, which is what
    // hexWord then writes as xNN.
    char32_t code = 0;
    std::size_t length = 1;
    bool valid = false;
};

Character characterAt(std::string_view text, std::size_t at) {
    const std::size_t length = utf8CharacterAt(text, at);
    if (length == 0) {
        // Length 1 resumes reading at the very next byte, so a character cut in half is escaped
        // one byte at a time.
        return {static_cast<unsigned char>(text[at]), 1, false};
    }
    return {codePointOf(text.substr(at, length)), length, true};
}

// The Latin spelling of a lower-case Russian letter, а to я; ъ and ь have none.
const char* const kLatinOf[32] = {"a",  "b",  "v",  "g",    "d", "e", "zh", "z", "i",  "y", "k",
                                  "l",  "m",  "n",  "o",    "p", "r", "s",  "t", "u",  "f", "kh",
                                  "ts", "ch", "sh", "shch", "",  "y", "",   "e", "yu", "ya"};

// ё and Ё lie outside the contiguous а–я and А–Я ranges, so they are tested separately.
bool isRussianLetter(char32_t code) {
    return (code >= U'а' && code <= U'я') || (code >= U'А' && code <= U'Я') || code == U'ё' || code == U'Ё';
}

// The Latin spelling of a Russian letter, capitalised when the letter is.
std::string latinOf(char32_t code) {
    std::string latin;
    bool capital = false;
    // ё is handled before the range checks because kLatinOf holds only the 32 letters а to я.
    if (code == U'ё' || code == U'Ё') {
        latin = "yo";
        capital = code == U'Ё';
    } else if (code >= U'а' && code <= U'я') {
        // The offset from а indexes the 32-entry table; upper-case letters use the same table
        // through their offset from А.
        latin = kLatinOf[code - U'а'];
    } else if (code >= U'А' && code <= U'Я') {
        latin = kLatinOf[code - U'А'];
        capital = true;
    }
    // Only the first Latin letter is raised, so Щ gives "Shch"; ъ and ь give an empty spelling
    // with nothing to raise.
    if (capital && !latin.empty()) {
        latin[0] = static_cast<char>(latin[0] - 'a' + 'A');
    }
    return latin;
}

// Marks that only part words: blanks, quotes, dashes and the like.
bool isPunctuation(char32_t code) {
    // Space is excluded here and matched by the caller; every other printable ASCII character that
    // is not a letter or digit counts.
    if (code < 0x80) {
        return code > 0x20 && code < 0x7F && !std::isalnum(static_cast<int>(code));
    }
    return code == 0xA0 || code == 0xAB || code == 0xBB || (code >= 0x2010 && code <= 0x2027);
}

// Writes the prefix, then the value in upper-case hex zero-padded to `digits`; for example ('u',
// 0x20AC, 4) gives "u20AC".
std::string hexWord(char prefix, unsigned value, int digits) {
    char word[16];
    std::snprintf(word, sizeof word, "%c%0*X", prefix, digits, value);
    return word;
}

// Builds words of [A-Za-z0-9] joined by '_'.
class Words {
public:
    void append(const std::string& part) { current_ += part; }
    // Closes the word before and after, so "+4" becomes the separate words "plus" and "4", joined
    // as "plus_4".
    void word(const std::string& whole) {
        end();
        current_ = whole;
        end();
    }
    // An empty current word is never emitted, so consecutive separators leave a single '_'.
    void end() {
        if (!current_.empty()) {
            text_ += (text_.empty() ? "" : "_") + current_;
            current_.clear();
        }
    }
    std::string text() {
        end();
        return text_;
    }

private:
    std::string text_;
    std::string current_;
};

bool isDigitAt(std::string_view text, std::size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

// Cuts a long name at the last '_' that keeps it within the limit.
std::string shortened(const std::string& name, std::size_t limit) {
    if (name.size() <= limit) {
        return name;
    }
    // rfind from `limit` finds a '_' at or before that index, so the prefix keeps at most `limit`
    // characters. For example, "odin_dva_tri_chetyre" with limit 11 finds the '_' at 8 and gives
    // "odin_dva". With no such '_', or one only at index 0, the name is cut hard at `limit`.
    const std::size_t cut = name.rfind('_', limit);
    return name.substr(0, cut == std::string::npos || cut == 0 ? limit : cut);
}

} // namespace

std::string identifierOf(std::string_view text, std::size_t limit) {
    Words words;
    for (std::size_t at = 0; at < text.size();) {
        const Character c = characterAt(text, at);
        at += c.length;
        // Invalid bytes, C0 controls and DEL each become a word of their own.
        if (!c.valid || c.code < 0x20 || c.code == 0x7F) {
            words.word(hexWord('x', c.code, 2));
        } else if (c.code < 0x80 && std::isalnum(static_cast<int>(c.code))) {
            words.append(std::string(1, static_cast<char>(c.code)));
        } else if (c.code == '+') {
            words.word("plus");
        } else if (c.code == '-' && isDigitAt(text, at)) {
            words.word("minus");
        } else if (isPunctuation(c.code) || c.code == ' ') {
            words.end();
        } else if (isRussianLetter(c.code)) {
            words.append(latinOf(c.code));
        } else {
            // Any other character, such as €, becomes a uNNNN word.
            words.word(hexWord('u', c.code, 4));
        }
    }
    const std::string name = shortened(words.text(), limit);
    // Text made only of separators yields nothing, so "empty" keeps the name non-empty.
    return name.empty() ? "empty" : name;
}

std::string printableText(std::string_view text) {
    std::string printable;
    for (std::size_t at = 0; at < text.size();) {
        const Character c = characterAt(text, at);
        // Escaped are invalid bytes, C0 controls, DEL and the C1 range 0x80 to 0x9F. Every byte of
        // such a character is written, so a two-byte C1 character gives two \xNN.
        if (!c.valid || c.code < 0x20 || c.code == 0x7F || (c.code >= 0x80 && c.code < 0xA0)) {
            for (std::size_t i = 0; i < c.length; ++i) {
                printable += "\\" + hexWord('x', static_cast<unsigned char>(text[at + i]), 2);
            }
        } else {
            printable += text.substr(at, c.length);
        }
        at += c.length;
    }
    return printable;
}

std::string uniqueCaseName(const std::string& name, std::size_t index) {
    // One set serves the whole process, so names stay unique only while each instantiation is
    // named from index 0 before the next one begins.
    static std::set<std::string> taken;
    if (index == 0) {
        taken.clear();
    }
    std::string unique = name;
    // Each suffixed name is recorded too, so a later literal "a_2" becomes "a_2_2"; the loop tries
    // _2, _3 and so on until one is new.
    for (int copy = 2; !taken.insert(unique).second; ++copy) {
        unique = name + "_" + std::to_string(copy);
    }
    return unique;
}

} // namespace kuzbrik::testing
