#include "field/task_files.h"

#include "text/case_fold.h"

#include <filesystem>
#include <system_error>

namespace kuzbrik {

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
