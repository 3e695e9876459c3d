// Writing to standard output and standard error through stdio. The tool never touches iostreams:
// their start-up (locales and the eight standard stream objects) would cost a short run a tenth of
// its memory.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdio>
#include <string_view>

namespace kuzbrik::cli {

class Writer {
public:
    explicit Writer(std::FILE* stream) : stream_(stream) {}

    Writer& operator<<(std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stream_);
        return *this;
    }
    Writer& operator<<(const char* text) { return *this << std::string_view(text); }
    Writer& operator<<(char c) {
        std::fputc(static_cast<unsigned char>(c), stream_);
        return *this;
    }
    template <std::integral N> Writer& operator<<(N number) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
    }
    void flush() { std::fflush(stream_); }

private:
    std::FILE* stream_;
};

inline Writer out() {
    return Writer(stdout);
}
inline Writer err() {
    return Writer(stderr);
}

} // namespace kuzbrik::cli
