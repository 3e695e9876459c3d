/*
 * Reads a shard given as "I/N" and cuts a list of items into N contiguous parts whose sizes differ
 * by at most one. Running shards 1..N separately covers every item exactly once, in order. That is
 * why their table rows can simply be joined.
 */
#include "classroom/class_report.h"

#include <algorithm>
#include <charconv>

namespace kuzbrik::classroom {
namespace {

constexpr int kMaxShards = 100000;

// A decimal number without sign or blanks, at most kMaxShards.
std::optional<int> shardNumber(std::string_view text) {
    // Six digits keep the value below the int limit, so from_chars cannot overflow here. The real
    // range is checked by parseShard.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

Result<Shard> parseShard(const std::string& text) {
    // The message quotes the text as it was given, so the user sees what was wrong with it.
    const std::string wrong = "часть «" + text + "» задана неверно: ";
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        return Result<Shard>::failure(wrong + "нужно I/N, например 2/5");
    }
    const std::optional<int> index = shardNumber(std::string_view(text).substr(0, slash));
    const std::optional<int> count = shardNumber(std::string_view(text).substr(slash + 1));
    if (!index || !count) {
        return Result<Shard>::failure(wrong + "нужно I/N, например 2/5");
    }
    if (*count < 1 || *count > kMaxShards) {
        return Result<Shard>::failure(wrong + "частей N может быть от 1 до " + std::to_string(kMaxShards));
    }
    if (*index < 1 || *index > *count) {
        return Result<Shard>::failure(wrong + "номер части I должен быть от 1 до " + std::to_string(*count));
    }
    return Shard{*index, *count};
}

std::pair<std::size_t, std::size_t> shardRange(std::size_t size, Shard shard) {
    // A count below 1 counts as 1, and the index is clamped into 1..count, so even an unchecked
    // Shard gives a range inside 0..size.
    const int shards = std::max(shard.count, 1);
    const auto count = static_cast<std::size_t>(shards);
    const auto before = static_cast<std::size_t>(std::clamp(shard.index, 1, shards) - 1);
    const std::size_t base = size / count;
    const std::size_t extra = size % count; // the first `extra` shards take one item more
    // Example with size 10 and count 3: base is 3 and extra is 1, so the shards get [0,4), [4,7)
    // and [7,10). When count exceeds size, the later shards get the empty range [size,size).
    const std::size_t begin = before * base + std::min(before, extra);
    return {begin, begin + base + (before < extra ? 1 : 0)};
}

} // namespace kuzbrik::classroom
