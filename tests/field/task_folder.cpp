/*
 * Test helpers: a randomly named scratch folder deleted on destruction, a one-colour JPEG encoder
 * built on TurboJPEG, and a builder for the eight-row field text. FieldText starts every cell at
 * the default group. set overwrites one six-character group, and text joins the rows with CRLF and
 * appends any extra lines.
 */
#include "task_folder.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <turbojpeg.h>
#include <vector>

namespace kuzbrik::test {

TempFolder::TempFolder() {
    std::random_device device;
    const auto base = std::filesystem::temp_directory_path();
    // Two random numbers in the name keep separate runs from sharing a folder. create_directories
    // throws if the folder cannot be made.
    path_ = base / ("kuzbrik_field_" + std::to_string(device()) + "_" + std::to_string(device()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& relative, const std::string& bytes) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    return file.string();
}

std::string jpegBytes(int width, int height, QColor colour) {
    std::vector<unsigned char> pixels;
    pixels.reserve(static_cast<std::size_t>(width * height * 3));
    for (int i = 0; i < width * height; ++i) {
        pixels.push_back(static_cast<unsigned char>(colour.red()));
        pixels.push_back(static_cast<unsigned char>(colour.green()));
        pixels.push_back(static_cast<unsigned char>(colour.blue()));
    }
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // Pitch 0 tells TurboJPEG the rows are packed, width * 3 bytes each. 4:4:4 sampling and
    // quality 95 keep the single colour close to exact.
    const int status =
        tjCompress2(handle, pixels.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_444, 95, 0);
    std::string bytes;
    if (status == 0) {
        bytes.assign(reinterpret_cast<const char*>(jpeg), size);
    }
    // Both buffers are released before the failure check, so a failed compress throws without
    // leaking.
    tjFree(jpeg);
    tjDestroy(handle);
    if (bytes.empty()) {
        throw std::runtime_error("tjCompress2 failed");
    }
    return bytes;
}

FieldText::FieldText() {
    for (auto& row : rows) {
        for (int x = 0; x < 8; ++x) {
            row += "0q0000";
        }
    }
}

FieldText& FieldText::set(int x, int y, const std::string& group) {
    // Each cell takes six characters. For example, x = 3 replaces characters 12 to 17 of row y -
    // 1.
    rows[y - 1].replace(static_cast<std::size_t>((x - 1) * 6), 6, group);
    return *this;
}

std::string FieldText::text(const std::string& extraLines) const {
    std::string out;
    for (const auto& row : rows) {
        out += row + "\r\n";
    }
    return out + extraLines;
}

} // namespace kuzbrik::test
