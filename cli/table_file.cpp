/*
 * Chooses how to write a table by what the path is. A character device or FIFO gets a direct stdio
 * write. Anything else goes to saveFile, including a missing path or one whose status cannot be
 * read.
 */
#include "cli/table_file.h"

#include "files/results.h"
#include "text/file_set.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace kuzbrik::cli {

Status writeTable(const std::string& path, const std::string& text) {
    std::error_code ec;
    const std::filesystem::file_type type = std::filesystem::status(path, ec).type();
    if (type != std::filesystem::file_type::character && type != std::filesystem::file_type::fifo) {
        return saveFile(path, text);
    }
    std::FILE* stream = std::fopen(path.c_str(), "wb");
    if (stream == nullptr) {
        return Status::failure("Не удалось записать файл " + path + ": " + describeFileError(errno));
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    // errno is saved right after fwrite because fclose may change it; when the write itself
    // failed, that saved errno is the one reported.
    const int writeError = errno;
    if (std::fclose(stream) != 0 || !written) {
        return Status::failure("Не удалось записать файл " + path + ": " +
                               describeFileError(written ? errno : writeError));
    }
    return Done{};
}

} // namespace kuzbrik::cli
