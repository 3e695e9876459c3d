// kuzbrik-cli render: hands its arguments to kuzbrik-render, the program that draws with Qt Gui. Kept
// apart so that check, run, verify and grade never load Qt and start as fast as a plain tool.
#include "cli/arguments.h"
#include "cli/commands.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace kuzbrik::cli {

namespace {

namespace fs = std::filesystem;

// The folder of this program as the kernel knows it. Neither PATH nor the environment is asked, so
// nothing can put another program in place of the renderer.
fs::path ownFolder() {
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).parent_path();
}

// Beside kuzbrik-cli in the build tree; under libexec when installed.
std::vector<fs::path> rendererPlaces(const fs::path& folder) {
    return {folder / "kuzbrik-render", (folder / KUZBRIK_RENDER_FROM_BIN).lexically_normal()};
}

bool isProgram(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

// Replaces this process with the renderer; returns only when that fails.
int execRenderer(const fs::path& renderer, const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(renderer.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    ::execv(renderer.c_str(), argv.data());
    return usageError("не удалось запустить " + renderer.string() + ": " + std::strerror(errno));
}

} // namespace

int startRenderer(const std::vector<std::string>& args) {
    const fs::path folder = ownFolder();
    if (folder.empty()) {
        return usageError("не удалось узнать, в какой папке лежит kuzbrik-cli");
    }
    const std::vector<fs::path> places = rendererPlaces(folder);
    for (const fs::path& place : places) {
        if (isProgram(place)) {
            return execRenderer(place, args);
        }
    }
    return usageError("команде render нужна программа kuzbrik-render, а её нет ни в " + places[0].string() +
                      ", ни в " + places[1].string() + "; переустановите kuzbrik");
}

} // namespace kuzbrik::cli
