#include "field/task_files.h"

#include <filesystem>
#include <system_error>

namespace kuzbrik {

namespace {

// Lower-cases ASCII letters and the Cyrillic capitals А..Я and Ё in UTF-8 text.
std::string foldCase(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
            continue;
        }
        if (i + 1 < text.size() && (c == 0xD0 || c == 0xD1)) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            int code = ((c & 0x1F) << 6) | (next & 0x3F);
            if (code >= 0x410 && code <= 0x42F) {
                code += 0x20;
            } else if (code == 0x401) {
                code = 0x451;
            }
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
            ++i;
            continue;
        }
        out += static_cast<char>(c);
    }
    return out;
}

} // namespace

std::optional<std::string> findFileIgnoringCase(const std::string& folder, const std::string& fileName) {
    namespace fs = std::filesystem;
    // Only a plain name in this very folder: a separator or ".." would reach files outside it.
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of(std::string("/\0", 2)) != std::string::npos) {
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path exact = fs::path(folder) / fileName;
    if (fs::exists(exact, ec)) {
        return exact.string();
    }
    const std::string wanted = foldCase(fileName);
    fs::directory_iterator it(folder, ec);
    if (ec) {
        return std::nullopt;
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) {
            return std::nullopt;
        }
        const std::string name = it->path().filename().string();
        if (foldCase(name) == wanted) {
            return it->path().string();
        }
    }
    return std::nullopt;
}

std::string describeReadFailure(const std::string& displayName, const std::string& readError) {
    // The reason follows the last ": " of the error; the reasons themselves hold none.
    const auto colon = readError.rfind(": ");
    const std::string reason = colon == std::string::npos ? readError : readError.substr(colon + 2);
    if (reason == "файл не найден") {
        return "файл " + displayName + " не найден";
    }
    return "не удалось прочитать файл " + displayName + ": " + reason;
}

} // namespace kuzbrik
