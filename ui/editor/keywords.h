// The words the keyword menus, the palette and the templates put into the editor: plain data, so
// that the window code only lays them out and tests can read them.
#pragma once

#include <string_view>
#include <vector>

namespace kuzbrik {

// One keyword menu of the menu bar; every item inserts its caption exactly, blanks included.
struct KeywordMenu {
    std::string_view title;
    std::vector<std::string_view> items;
};

// One word of a palette box, at its place inside the box. A click inserts the word and one blank.
struct PaletteWord {
    std::string_view word;
    int left = 0;
    int top = 0;
};

// One palette box below the field, shown and hidden by "фиксировать" of the menu of the same title.
struct PaletteBox {
    std::string_view title;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<PaletteWord> words;
};

// One item of the templates menu: the statement skeleton it inserts above the caret's line.
struct StatementTemplate {
    std::string_view name; // the item's object name
    std::string_view caption;
    std::vector<std::string_view> lines;
};

// The five keyword menus in menu-bar order; the palette boxes follow the same order.
const std::vector<KeywordMenu>& keywordMenus();
const std::vector<PaletteBox>& paletteBoxes();
const std::vector<StatementTemplate>& statementTemplates();

} // namespace kuzbrik
