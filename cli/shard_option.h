// The --shard I/N option of the commands that mark many programs: grade and class report.
#pragma once

#include "classroom/class_report.h"
#include "cli/arguments.h"

namespace kuzbrik::cli {

// Reads --shard I/N into `shard` when it is given: true when it is missing or well formed; otherwise
// prints what is wrong with it and gives false.
bool readShardOption(const ParsedArguments& parsed, classroom::Shard& shard);

} // namespace kuzbrik::cli
