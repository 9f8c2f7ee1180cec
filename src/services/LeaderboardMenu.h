#pragma once
// Our own leaderboard screen: four tabs (level, trophy fish, monster catches, rare finds), the
// top 50 of the chosen board and the player's own place under them. Signed out, it shows the
// sign-in request instead.
#include <array>
#include <functional>
#include <memory>

#include "engine/scene/Behaviour.h"
#include "services/GamesClient.h"

namespace quillmere {

class Button;
class GPServices;
class NeedAuthGPPanel;
class Text;
class VerticalScrollBox;

class LeaderboardMenu : public Behaviour {
public:
    static constexpr int Boards = 4;
    std::array<Button*, Boards> BUTTabs{};
    std::array<Node*, Boards> IMGTabMarkers{};
    int ActiveBoard = 0;
    Node* OBJBoard = nullptr;  // the column heads, rows and own row
    VerticalScrollBox* SCRRows = nullptr;
    Node* OBJOwnRow = nullptr;
    Text *TXTOwnRank = nullptr, *TXTOwnName = nullptr, *TXTOwnScore = nullptr;
    Text* TXTStatus = nullptr;
    NeedAuthGPPanel* SCRNeedAuth = nullptr;
    std::function<GPServices*()> FindGPServices;

    void SetWindow();
    void ActiveLeaderboard(int board);
    void ShowPage(GpStatus status, const BoardPage& page);

    static LeaderboardMenu& Build(Node& container);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<Node> MakeRow(int index, const BoardRow& row, bool own, float width);
    GPServices* gp_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int request_ = 0;  // answers of an older tab are dropped
};

}  // namespace quillmere
