// Text put into an HTML page or an SVG picture: nothing in it can open a tag, end an attribute or
// break the page's UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace kuzbrik::classroom {

// Control characters and bytes that are not UTF-8 written as \xNN, then & < > " ' as entities.
std::string escapedMarkup(std::string_view text);

} // namespace kuzbrik::classroom
