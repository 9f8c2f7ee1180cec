/*
 * Builds the title line of a menu screen from one fixed table of text numbers. A screen's number
 * is its row and a page's value is its place in that row's list, so the rows must keep the order
 * of SubMenuEnums and the lists the order of the page values. The functions check the screen
 * number before they index the table, and names are turned into words by Txt at each call.
 */
#include "menu/MenuTitles.h"

#include <array>
#include <vector>

#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
struct Row {
    int name;
    std::vector<int> pages;  // indexed by the page's value; empty: no pages; -1: no such page
};
// The rows are built on the first call and shared by later ones, so the returned reference stays
// valid between calls.
const std::array<Row, SubMenuCount>& Table() {
    static const std::array<Row, SubMenuCount> rows = {{
        {text::LocationsTitle,
         {text::EurasiaPage, text::NorthAmericaPage, text::SouthAmericaPage,
          text::AfricaPage}},  // continents; Africa is 253, never 252
        {text::InventoryTitle,
         {text::BaitsPage, text::HooksPage, text::FloatsPage, text::WobblersPage, text::LinesPage, text::ReelsPage,
          text::RodsPage, text::BoostersPage, text::CoinExchangePage}},  // goods pages, coin exchange
        {text::ShopTitle,
         {text::BaitsPage, text::HooksPage, text::FloatsPage, text::WobblersPage, text::LinesPage, text::ReelsPage,
          text::RodsPage, text::BoostersPage, -text::No, text::CageUpgradePage,
          text::BackpackUpgradePage}},  // goods pages; 9 cage, 10 backpack
        {text::AlbumTitle, {text::AllFishPage, text::FavouritesPage, text::MonstersPage, text::TrophiesPage}},
        {text::TasksTitle, {text::DailyTasksPage, text::EpicTasksPage, text::CollectionsPage}},
        {text::MarketTitle, {text::MarketFishPage, text::MarketFindsPage}},
        {text::ProfileTitle, {}},
        {text::ChatTitle, {}},
        {text::SettingsTitle,
         {text::GeneralSettingsPage, text::SoundSettingsPage, text::CreditsPage, text::ChatSettingsPage}},
        {text::LeaderboardsTitle, {}},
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
    std::string title = Txt(row.name);
    if (row.pages.empty()) return title;
    title += " - ";
    // A page outside the list, or one whose entry is negative, adds no name, and the title then
    // ends with the " - " already appended.
    if (page >= 0 && page < static_cast<int>(row.pages.size()) && row.pages[page] >= 0) title += Txt(row.pages[page]);
    return title;
}

}  // namespace quillmere
