// Memory a long program holds once it is loaded from its file and translated, against what it may
// take: twice the file's size plus 32 bytes a line. Every allocation through operator new is
// counted by its usable size while it lives; mallinfo2 gives the allocator's own figure beside it.
#include "files/program_file.h"
#include "lang/translator.h"

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <utility>

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* allocate(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p != nullptr) {
        const std::size_t now = liveBytes += malloc_usable_size(p);
        std::size_t peak = peakBytes;
        while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
        }
    }
    return p;
}

void release(void* p) {
    if (p != nullptr) {
        liveBytes -= malloc_usable_size(p);
        std::free(p);
    }
}

} // namespace

void* operator new(std::size_t size) {
    if (void* p = allocate(size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}

namespace {

constexpr int kBodyLines = 1'000'000;

// Short statement lines as pupils write them: indented moves and calls, a comment now and then,
// blank lines between groups.
const char* const kBody[] = {
    "  вправо 1", "  вниз 2",   "  влево 1 {назад}", "  вверх 2", "  исполнить шаг",
    "",           "  вправо 3", "  { обход }",       "  вниз 1",  "  влево 2",
};

std::string writeProgram(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << "программа длинная\r\nпроцедура шаг\r\n  вправо 1\r\nконец процедуры\r\nначало\r\n";
    for (int i = 0; i < kBodyLines; ++i) {
        out << kBody[i % std::size(kBody)] << "\r\n";
    }
    out << "конец\r\n";
    return path.string();
}

// Blocks in the heap and blocks mapped on their own (large ones, such as a long vector's).
std::size_t allocatorInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct Held {
    double lines = 0;
    double bytes = 0;          // counted through operator new
    double allocatorBytes = 0; // as the allocator sees it
    double peakBytes = 0;
};

// Loads and translates the program; `keepLines`: the caller keeps the file's lines beside the
// program, as one does that shows a faulty line as typed.
Held loadAndTranslate(const std::string& path, bool keepLines) {
    const std::size_t before = liveBytes;
    const std::size_t allocatorBefore = allocatorInUse();
    peakBytes = before;
    kuzbrik::Program program;
    kuzbrik::LinesResult file = kuzbrik::readProgramFile(path);
    Held held;
    held.lines = static_cast<double>(file.value().size());
    const kuzbrik::Translation translation =
        keepLines ? kuzbrik::translateLines(program, file.value(), false)
                  : kuzbrik::translateLines(program, std::move(file).value(), false);
    held.bytes = static_cast<double>(liveBytes - before);
    held.allocatorBytes = static_cast<double>(allocatorInUse() - allocatorBefore);
    held.peakBytes = static_cast<double>(peakBytes - before);
    if (!translation.ok) {
        std::fprintf(stderr, "the generated program does not translate: %d: %s\n",
                     translation.offendingLine + 1, translation.diagnostic.c_str());
        std::exit(1);
    }
    return held;
}

} // namespace

int main() {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "kuzbrik-memory-bench.prg";
    writeProgram(path);
    const double fileBytes = static_cast<double>(std::filesystem::file_size(path));
    const Held moved = loadAndTranslate(path.string(), false);
    const Held kept = loadAndTranslate(path.string(), true);
    std::filesystem::remove(path);

    const double lines = moved.lines;
    const double allowed = 2 * fileBytes + 32 * lines;
    std::printf("program: %.0f lines, %.0f bytes in the file (%.1f a line)\n", lines, fileBytes,
                fileBytes / lines);
    std::printf("allowed (2 x file + 32 B a line): %.1f bytes a line\n", allowed / lines);
    for (const auto& [name, held] :
         {std::pair{"lines moved into the program", moved}, std::pair{"caller keeps its lines too ", kept}}) {
        std::printf("%s: held %.1f bytes a line (allocator %.1f, peak %.1f), held / allowed = %.2fx\n", name,
                    held.bytes / lines, held.allocatorBytes / lines, held.peakBytes / lines,
                    held.bytes / allowed);
    }
    return 0;
}
