/*
 * Shows one of four score boards, or a sign-in panel when no service is found or the player isn't
 * signed in. Build creates the node tree and keeps plain pointers into it; enabling the menu then
 * looks up the service and lets SetWindow choose what is visible. ActiveLeaderboard empties the
 * list and asks the client for a page, and the answer reaches ShowPage, which fills the rows and
 * the player's own line. The counter request_ links the two halves: an answer is shown only while
 * its number is still the latest.
 */
#include "services/LeaderboardMenu.h"

#include "common/LocalisedText.h"
#include "common/PageTabs.h"
#include "common/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "services/GPServices.h"
#include "services/NeedAuthGPPanel.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// Indexed by board number, in the same order as the ids array in ActiveLeaderboard; reorder both
// together, or a tab opens another board's scores.
constexpr int kTabTexts[LeaderboardMenu::Boards] = {text::LeaderboardLevelTab, text::LeaderboardTrophyTab,
                                                    text::LeaderboardMonstersTab, text::LeaderboardRareFindsTab};
constexpr float kRowH = 56;

// Place, name and score across a row of the given width.
void RowTexts(Node& row, float width, const std::string& rank, const std::string& name, const std::string& score,
              Color c, Text** out = nullptr) {
    // For a width of 1000 the rank spans 24 to 184, the name 200 to 640 and the score 660 to 970,
    // so a long name gives way and the score keeps to the right edge.
    Text& r = ui::Label(row, "Rank", {24, 0}, {160, row.size.y}, rank, ui::size::Body, c);
    Text& n = ui::Label(row, "Name", {200, 0}, {width - 560, row.size.y}, name, ui::size::Body, c);
    Text& s = ui::Label(row, "Score", {width - 340, 0}, {310, row.size.y}, score, ui::size::Body, c, HAlign::Right);
    n.wrap = false;
    r.bold = s.bold = true;
    // The array passed as out needs room for three pointers, filled in the order rank, name,
    // score.
    if (out) out[0] = &r, out[1] = &n, out[2] = &s;
}
}  // namespace

void LeaderboardMenu::OnEnable() {
    // Looked up again on each enable; a null result counts as signed out in SetWindow.
    gp_ = FindGPServices ? FindGPServices() : nullptr;
    SetWindow();
}

// Makes a request still under way stale, so its answer doesn't fill a disabled menu.
void LeaderboardMenu::OnDisable() { ++request_; }

void LeaderboardMenu::SetWindow() {
    const bool signedIn = gp_ && gp_->CheckGPAuthUser();
    if (OBJBoard) OBJBoard->SetActive(signedIn);
    if (SCRNeedAuth) {
        SCRNeedAuth->node().SetActive(!signedIn);
        if (!signedIn) SCRNeedAuth->SetWindow(AuthTypeResalt::Leaderboard);
    }
    // ActiveBoard outlives a disable, so the menu reopens on the tab last chosen.
    if (signedIn) ActiveLeaderboard(ActiveBoard);
}

void LeaderboardMenu::ActiveLeaderboard(int board) {
    // A number outside 0 to 3 falls back to the first board: both -1 and 4 become 0.
    ActiveBoard = board < 0 || board >= Boards ? 0 : board;
    PageTabs::Select(BUTTabs, IMGTabMarkers, ActiveBoard);
    if (SCRRows) SCRRows->ClearScrolBox();
    if (OBJOwnRow) OBJOwnRow->SetActive(false);
    if (TXTStatus) TXTStatus->SetText(Txt(text::LoadingLine));
    if (!gp_) return;
    const std::string ids[Boards] = {gp_->LBLevelId, gp_->LBTrophyId, gp_->LBMonstersId, gp_->LBRarFindsId};
    // If one tab sends request 5 and the next sends 6, the answer to 5 no longer matches request_
    // and is dropped, whichever arrives first.
    const int request = ++request_;
    std::weak_ptr<bool> alive = alive_;
    gp_->client().ReadBoard(ids[ActiveBoard], [this, alive, request](GpStatus status, const BoardPage& page) {
        // The alive test must come first: request_ belongs to this menu and can't be read once the
        // menu is destroyed, which is when the weak pointer expires.
        if (alive.lock() && request == request_) ShowPage(status, page);
    });
}

std::unique_ptr<Node> LeaderboardMenu::MakeRow(int index, const BoardRow& row, bool own, float width) {
    auto node = std::make_unique<Node>("LeaderboardRow_" + std::to_string(index));
    node->size = {width, kRowH};
    // The player's own colour wins over the alternating stripes.
    const Color back = own ? Color{58, 84, 40, 240} : index % 2 ? Color{30, 48, 68, 255} : Color{24, 40, 58, 255};
    node->AddBehaviour<Panel>(back, 12).raycastTarget = false;
    // Goes by position in the list, not by the rank number in the row.
    const Color ink = index < 3 ? ui::color::Accent : ui::color::Ink;
    RowTexts(*node, width, std::to_string(row.rank), row.displayName, std::to_string(row.score), ink);
    return node;
}

void LeaderboardMenu::ShowPage(GpStatus status, const BoardPage& page) {
    if (SCRRows) SCRRows->ClearScrolBox();
    // Goes back to SetWindow, which checks the sign-in again and shows the request panel if it has
    // lapsed.
    if (status == GpStatus::AuthError) return SetWindow();
    if (status != GpStatus::Success) {
        if (TXTStatus) TXTStatus->SetText(Txt(text::LeaderboardUnavailable));
        return;
    }
    if (TXTStatus) TXTStatus->SetText(page.top.empty() ? Txt(text::LeaderboardNoScores) : "");
    // The row width leaves the scroll box's padding free on both sides.
    const float width = SCRRows ? SCRRows->node().size.x - 2 * SCRRows->padding : 0;
    for (std::size_t i = 0; i < page.top.size() && SCRRows; ++i) {
        const bool own = page.own && page.own->rank == page.top[i].rank;
        SCRRows->AddSlot(MakeRow(static_cast<int>(i), page.top[i], own, width));
    }
    if (OBJOwnRow) OBJOwnRow->SetActive(true);
    if (TXTOwnRank) TXTOwnRank->SetText(page.own ? std::to_string(page.own->rank) : "-");
    if (TXTOwnName)
        TXTOwnName->SetText(page.own ? Txt(text::LeaderboardYourPlace) + ": " + page.own->displayName
                                     : Txt(text::LeaderboardNotRanked));
    if (TXTOwnScore) TXTOwnScore->SetText(page.own ? std::to_string(page.own->score) : "");
}

LeaderboardMenu& LeaderboardMenu::Build(Node& container) {
    Node& root = container.CreateChild("LeaderboardMenu");
    root.Fill();
    auto& m = root.AddBehaviour<LeaderboardMenu>();
    const Vec2 area = container.size;
    Node& board = root.CreateChild("OBJBoard");
    board.Fill();
    m.OBJBoard = &board;
    // Four tabs have three gaps of 20 between them: an area 1660 wide gives tabs of 400, starting
    // at 0, 420, 840 and 1260.
    const float tabW = (area.x - 3 * 20) / Boards;
    for (int i = 0; i < Boards; ++i) {
        const float x = i * (tabW + 20);
        auto [tab, marker] =
            PageTabs::Add(board, "TabMarker_" + std::to_string(i), "ActiveLeaderboard_" + std::to_string(i), {x, 0},
                          {tabW, 80}, Txt(kTabTexts[i]), {ui::ButtonStyle::Blue, 5, 22});
        m.IMGTabMarkers[i] = &marker;
        tab.node().AddBehaviour<LocalisedText>(kTabTexts[i], ui::ButtonLabel(tab.node()));
        m.BUTTabs[i] = &tab;
        // i is copied, so each button keeps its own board number, while m refers to the behaviour
        // itself and not to a local of Build.
        m.Keep(tab.onClick.Connect([&m, i] { m.ActiveLeaderboard(i); }));
    }
    Node& heads = ui::Box(board, "LeaderboardColumns", {0, 96}, {area.x, 44}, {12, 24, 38, 210}, 14).node();
    Text* columns[3];
    // The heads use the same helper as the rows, so a change to the column offsets moves both.
    RowTexts(heads, area.x - 24, "", "", "", ui::color::Muted, columns);
    const int columnTexts[3] = {text::LeaderboardRankColumn, text::LeaderboardPlayerColumn,
                                text::LeaderboardScoreColumn};
    for (int i = 0; i < 3; ++i) columns[i]->node().AddBehaviour<LocalisedText>(columnTexts[i], columns[i]);
    Node& list = board.CreateChild("LeaderboardRows");
    // The list starts 4 below the heads (96 + 44 + 4) and ends 12 above the own row, which takes
    // the last 80.
    list.Place(layout::TopLeft, {0, 0}, {0, 144}, {area.x, area.y - 144 - 92});
    list.AddBehaviour<Panel>(ui::color::WindowDark, 18).raycastTarget = false;
    m.SCRRows = &list.AddBehaviour<VerticalScrollBox>();
    m.SCRRows->spacing = 6;
    m.TXTStatus = &ui::Label(list, "LeaderboardStatus", {0, 120}, {area.x, 100}, "", ui::size::Heading,
                             ui::color::Muted, HAlign::Center);
    Node& own = ui::Box(board, "LeaderboardOwnRow", {0, area.y - 80}, {area.x, 80}, Color{58, 84, 40, 245}, 18).node();
    Text* texts[3];
    RowTexts(own, area.x - 24, "", "", "", ui::color::Ink, texts);
    m.TXTOwnRank = texts[0], m.TXTOwnName = texts[1], m.TXTOwnScore = texts[2];
    m.OBJOwnRow = &own;
    auto& auth = NeedAuthGPPanel::Build(root, "LeaderboardNeedAuthPanel", {area.x / 2 - 340, 40}, {680, 560});
    m.SCRNeedAuth = &auth;
    auth.node().SetActive(false);
    return m;
}

}  // namespace quillmere
