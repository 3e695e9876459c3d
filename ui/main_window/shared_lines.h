// A program's lines held once and shared, read-only, by whoever shows or runs them.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kuzbrik {

using SharedLines = std::shared_ptr<const std::vector<std::string>>;

} // namespace kuzbrik
