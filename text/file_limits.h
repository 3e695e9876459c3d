// The most bytes we read from each kind of file. A folder may hold anything under a familiar name
// (a huge file, a link to /dev/zero), so every reader states how much it is prepared to take; the
// figures are far above what a real file of the kind needs.
#pragma once

#include <cstddef>

namespace kuzbrik {

inline constexpr std::size_t kKiB = 1024;
inline constexpr std::size_t kMiB = 1024 * kKiB;

// A field file uses ten short lines (eight rows of 48 characters and the old start place).
inline constexpr std::size_t kMaxFieldFileBytes = 64 * kKiB;
// Small settings files: the options, the password, the footer.
inline constexpr std::size_t kMaxSettingsFileBytes = 64 * kKiB;
// Texts a person writes to read: a task's statement, a tale, a task goal.
inline constexpr std::size_t kMaxReadingFileBytes = 4 * kMiB;
// Programs and hints: generous, so that even a program with very long lines still opens.
inline constexpr std::size_t kMaxProgramFileBytes = 64 * kMiB;
// Pictures: a JPEG of 40 megapixels (the most we decode) is well under 4 bytes a pixel, as is a BMP.
inline constexpr std::size_t kMaxPictureFileBytes = 40'000'000 * std::size_t{4} + kMiB;

} // namespace kuzbrik
