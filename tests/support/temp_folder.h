// A fresh folder for the files a test writes, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <string>

namespace kuzbrik::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return path_.string(); }
    // The full path of `relative` inside the folder.
    std::string at(const std::string& relative) const { return (path_ / relative).string(); }
    // Writes `bytes` to `relative`, creating folders on the way; returns the full path.
    std::string write(const std::string& relative, const std::string& bytes) const;
    // The bytes of the file at `fullPath`.
    static std::string read(const std::string& fullPath);
    // How many entries the folder holds: a write must leave no temporary behind.
    std::size_t entryCount(const std::string& relative = ".") const;

private:
    std::filesystem::path path_;
};

} // namespace kuzbrik::testing
