#pragma once
// The desktop's own rewarded placement: a short full-screen card with a fish of the player's
// album (or an encyclopedia page of any species when the album is empty) that runs 15 seconds
// of real time, offers a skip button after 5 seconds and answers the advertisement manager as
// a real service would: loaded or failed to load (the card's picture is missing), started,
// completed, skipped, or failed when the card goes away before its end.
#include <deque>
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "state/AdService.h"

namespace quillmere {

class App;
class Button;
class Text;

// What one card shows.
struct AdCardContent {
    std::string sprite;  // a fish picture
    std::string name;    // the species' name
    int line = 0;        // the text under it: album or encyclopedia
};

class AdPlacementCard : public Behaviour {
public:
    static constexpr float CardSeconds = 15;
    static constexpr float SkipAfterSeconds = 5;

    // Builds the card over everything under `ui` as "OBJAdCard".
    static AdPlacementCard& Create(Node& ui, const AdCardContent& content);

    // Called once with the end: Completed, Skipped, or Unknown for a card that went away before
    // its end.
    std::function<void(AdCompletion)> onEnd;
    float elapsed = 0;
    Button* BUTSkip = nullptr;
    Text* TXTSecondsLeft = nullptr;

    void Skip();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void End(AdCompletion how);
    bool ended_ = false;
};

class OwnAdService final : public AdService {
public:
    explicit OwnAdService(App& app) : app_(app) {}

    bool IsSupported() const override { return true; }
    void Initialize(const std::string& gameId, bool testMode, AdListener* listener) override;
    bool IsInitialized() const override { return initialized_; }
    void Load(const std::string& placement) override;
    void Show(const std::string& placement) override;

    // Delivers the answers due (one frame after the call, like a service's callbacks).
    void Tick();
    // The card of the current placement (null when none shows).
    AdPlacementCard* Card() const { return card_; }

    // The card's content for this player; an empty sprite when the catalog has no species.
    static AdCardContent ChooseContent();
    // True when the picture's file is in the assets folder.
    static bool PictureExists(const std::string& sprite);

private:
    App& app_;
    AdListener* listener_ = nullptr;
    bool initialized_ = false;
    bool loaded_ = false;
    AdCardContent content_;
    AdPlacementCard* card_ = nullptr;
    std::deque<std::function<void()>> due_;
};

}  // namespace quillmere
