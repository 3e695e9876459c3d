/*
 * Reads the optional --shard value through classroom::parseShard. A missing option leaves `shard`
 * as the caller set it. A malformed one prints a usage error and gives false.
 */
#include "cli/shard_option.h"

namespace kuzbrik::cli {

bool readShardOption(const ParsedArguments& parsed, classroom::Shard& shard) {
    const auto given = parsed.options.find("--shard");
    if (given == parsed.options.end()) {
        return true;
    }
    const Result<classroom::Shard> read = classroom::parseShard(given->second);
    if (!read.ok()) {
        usageError("--shard: " + read.error());
        return false;
    }
    shard = read.value();
    return true;
}

} // namespace kuzbrik::cli
