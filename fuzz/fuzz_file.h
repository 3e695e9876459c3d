// For the fuzz targets of file readers: the input is written to a file and read back through the
// reader itself, so its checks (regular file, size cap) and its parsing are fuzzed together.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace kuzbrik::fuzz {

// The path of a file of this process holding the input; the same path every time. The name may
// hold a folder, made when it is missing.
inline std::string inputFile(const std::uint8_t* data, std::size_t size, const char* name) {
    // In memory where there is such a folder: on a disk each rewrite of the file costs milliseconds.
    static const std::string folder = [] {
        for (const char* base : {"/dev/shm", "/tmp"}) {
            std::string pattern = std::string(base) + "/kuzbrik-fuzz-XXXXXX";
            if (::mkdtemp(pattern.data()) != nullptr) {
                static std::string made;
                made = pattern;
                std::atexit([] { std::filesystem::remove_all(made); });
                return pattern;
            }
        }
        std::perror("mkdtemp");
        std::abort();
    }();
    const std::string path = folder + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path()); // "usl/T.goal"
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

// Stops the run with the reason when a promise of a reader is broken.
inline void require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

} // namespace kuzbrik::fuzz
