#include "cli/arguments.h"
#include "cli/output.h"

#include "cli/commands.h"

#include <charconv>

namespace kuzbrik::cli {

Result<ParsedArguments> parseArguments(const std::vector<std::string>& args,
                                       const std::set<std::string>& valueOptions,
                                       const std::set<std::string>& flagOptions) {
    ParsedArguments parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            parsed.positional.push_back(arg);
        } else if (flagOptions.count(arg)) {
            parsed.flags.insert(arg);
        } else if (valueOptions.count(arg)) {
            if (i + 1 >= args.size()) {
                return Result<ParsedArguments>::failure("после " + arg + " нужно значение");
            }
            parsed.options[arg] = args[++i];
        } else {
            return Result<ParsedArguments>::failure("неизвестный параметр " + arg);
        }
    }
    return parsed;
}

std::optional<long long> parseInteger(const std::string& text, long long min, long long max) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

namespace {

// The length of the well-formed UTF-8 character at `at`, or 0.
std::size_t characterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

bool isControl(std::string_view character) {
    const auto first = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) {
        return first < 0x20 || first == 0x7F;
    }
    return first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0; // U+0080..U+009F
}

} // namespace

std::string escapedForTerminal(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(text, at);
        const std::string_view character = text.substr(at, length == 0 ? 1 : length);
        if (length != 0 && !isControl(character)) {
            out += character;
        } else {
            for (char c : character) {
                const auto byte = static_cast<unsigned char>(c);
                out += "\\x";
                out += kHex[byte >> 4];
                out += kHex[byte & 0x0F];
            }
        }
        at += character.size();
    }
    return out;
}

void printError(const std::string& message) {
    err() << "kuzbrik-cli: " << escapedForTerminal(message) << "\n";
}

int usageError(const std::string& message) {
    printError(message);
    return kExitUsage;
}

} // namespace kuzbrik::cli
