#pragma once
// The profile screen: the figures of the player's life in the game, the cloud-save button on
// the platform that has one, and the leaderboard button while signed in.
#include <array>
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class Text;

// Label and value of every line, in screen order: start, level, experience, fish, finds,
// daily tasks, skill.
struct ProfileFigures {
    static constexpr int Lines = 7;
    std::array<std::string, Lines> labels, values;
    static ProfileFigures Read();
    // 100 x caught / strikes, capped at 100, 0 without strikes; two decimals and "%".
    static std::string Skill(long long caught, long long strikes);
};

class ProfileMenu : public Behaviour {
public:
    std::array<Text*, ProfileFigures::Lines> TXTLabels{}, TXTValues{};
    Node* BUTCloudSave = nullptr;
    Node* BUTLeaderboard = nullptr;
    // The games service, once it exists: configured (the Android branch), signed in, open boards.
    std::function<bool()> GamesServiceConfigured, SignedIn;
    std::function<void()> OpenLB;

    void SetWindow();
    void ShowCloseButtonLB();
    void OpenLeaderboard();

    // Builds the screen's content into the screen's container.
    static ProfileMenu& Build(Node& container);

protected:
    void OnEnable() override;
};

}  // namespace quillmere
