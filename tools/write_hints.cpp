// Writes the bundled hints: for every solution SOLUTIONS/T.prg, the hint file of task T in the data
// folder, made by the environment's own hint writer.
#include "files/hint_file.h"
#include "text/file_limits.h"
#include "text/lines.h"
#include "text/textfile.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

int fail(const std::string& message) {
    std::cerr << "write_hints: " << message << "\n";
    return 1;
}

std::vector<fs::path> solutionFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".prg") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The solution's lines as the editor would hold them, saved as the task's hint.
bool writeHint(const std::string& dataDir, const fs::path& solution) {
    const kuzbrik::FileResult text = kuzbrik::readTextFile(solution.string(), kuzbrik::kMaxProgramFileBytes);
    if (!text.ok()) {
        std::cerr << text.error() << "\n";
        return false;
    }
    const std::string task = solution.stem().string();
    const std::optional<std::string> path = kuzbrik::hintFilePath(dataDir, task);
    if (!path) {
        std::cerr << "у задачи \"" << task << "\" имя не годится для файла\n";
        return false;
    }
    const kuzbrik::Status written = kuzbrik::writeHintFile(*path, kuzbrik::editorLinesForHint(text.value()));
    if (!written.ok()) {
        std::cerr << written.error() << "\n";
        return false;
    }
    std::cout << *path << "\n";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return fail("использование: write_hints ПАПКА_РЕШЕНИЙ ПАПКА_ДАННЫХ");
    }
    const std::vector<fs::path> solutions = solutionFiles(argv[1]);
    bool allWritten = true;
    for (const fs::path& solution : solutions) {
        allWritten = writeHint(argv[2], solution) && allWritten;
    }
    return allWritten ? 0 : 1;
}
