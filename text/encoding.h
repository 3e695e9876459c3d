// Conversions between the encodings that text files of the environment may use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kuzbrik {

bool isValidUtf8(std::string_view bytes);

// Windows-1251 bytes to UTF-8. Every byte of that code page maps to a character.
std::string cp1251ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1251; nothing when a character has no place in that code page.
std::optional<std::string> utf8ToCp1251(std::string_view utf8);

// Text of a file as UTF-8: taken as is when it is valid UTF-8 (without a leading byte-order mark),
// otherwise read as Windows-1251.
std::string decodeFileText(std::string_view bytes);
// The same, keeping the text's own buffer when it is UTF-8 already: a long file is not held twice.
void decodeFileTextInPlace(std::string& text);

// Bytes to store a text in a file: Windows-1251 when every character fits, otherwise UTF-8
// so that nothing is lost.
std::string encodeFileText(std::string_view utf8);

enum class TextEncoding { Cp1251, Utf8 };

// The bytes of a text in the encoding asked for; Windows-1251 gives way to UTF-8 when a character
// does not fit, so that nothing is lost.
std::string encodeFileTextAs(std::string_view utf8, TextEncoding encoding);

// The bytes of a text that replaces a file holding `oldBytes`: the file keeps its encoding (a UTF-8
// file its byte-order mark too). Where the old bytes tell nothing (no old file, or only ASCII
// characters) the text is written in `forNewFile`.
std::string encodeReplacingText(std::string_view utf8, const std::string* oldBytes, TextEncoding forNewFile);

} // namespace kuzbrik
