#include "menu/MenuTitles.h"

#include <array>
#include <vector>

#include "state/StaticInstance.h"

namespace quillmere {

namespace {
struct Row {
    int name;
    std::vector<int> pages;  // indexed by the page's value; empty: no pages; -1: no such page
};
const std::array<Row, SubMenuCount>& Table() {
    static const std::array<Row, SubMenuCount> rows = {{
        {3, {249, 250, 251, 253}},                      // continents; Africa is 253, never 252
        {4, {38, 39, 40, 41, 42, 43, 44, 45, 46}},       // goods pages, coin exchange
        {5, {38, 39, 40, 41, 42, 43, 44, 45, -1, 51, 52}},  // goods pages; 9 cage, 10 backpack
        {6, {55, 56, 230, 231}},
        {7, {53, 54, 232}},
        {100, {36, 37}},
        {9, {}},
        {10, {}},
        {11, {237, 238, 239, 257}},
        {242, {}},
    }};
    return rows;
}
}  // namespace

int SubMenuNameText(int screen) {
    if (screen < 0 || screen >= SubMenuCount) return -1;
    return Table()[screen].name;
}

bool SubMenuHasPages(int screen) { return screen >= 0 && screen < SubMenuCount && !Table()[screen].pages.empty(); }

std::string SubMenuTitle(int screen, int page) {
    if (screen < 0 || screen >= SubMenuCount) return "";
    const Row& row = Table()[screen];
    std::string title = StaticInstance::GetlocalisedString(row.name);
    if (row.pages.empty()) return title;
    title += " - ";
    if (page >= 0 && page < static_cast<int>(row.pages.size()) && row.pages[page] >= 0)
        title += StaticInstance::GetlocalisedString(row.pages[page]);
    return title;
}

}  // namespace quillmere
