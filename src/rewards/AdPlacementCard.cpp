/*
 * Shows a full-screen card as a rewarded advertisement and reports its outcome through a listener.
 * OwnAdService picks a fish and checks its picture in Load, then Show spends that load on one
 * AdPlacementCard. The card counts time in Update and ends once, by running out, by a skip or by
 * being destroyed, and its onEnd callback frees the service for the next card. Answers to the
 * listener wait in due_ until Tick delivers them, so the service needs Tick called regularly.
 */
#include "rewards/AdPlacementCard.h"

#include <cmath>
#include <filesystem>

#include "catalog/StaticCatalog.h"
#include "common/UiKit.h"
#include "engine/app/App.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

AdPlacementCard& AdPlacementCard::Create(Node& ui, const AdCardContent& content) {
    Node& root = ui.CreateChild("OBJAdCard");
    root.Fill();
    auto& shade = root.AddBehaviour<Image>();
    shade.color = Color{8, 20, 34, 252};
    shade.raycastTarget = true;  // nothing under the card is pressed
    auto& card = root.AddBehaviour<AdPlacementCard>();
    auto& header = ui::Label(root, "TXTAdHeader", {60, 40}, {1400, 90}, Txt(text::AdCardHeader), ui::size::Title,
                             ui::color::Accent);
    header.bold = true;
    card.TXTSecondsLeft = &ui::Label(root, "TXTSecondsLeft", {1500, 40}, {360, 90}, "", ui::size::Heading,
                                     ui::color::Muted, HAlign::Right);
    Image& frame = ui::Box(root, "AdPictureFrame", {260, 170}, {1400, 620}, ui::color::WindowDark, 36);
    ui::Picture(frame.node(), "IMGAdPicture", {100, 40}, {1200, 540}, content.sprite);
    auto& name = ui::Label(root, "TXTAdName", {260, 810}, {1400, 80}, content.name, ui::size::Title, ui::color::Gold,
                           HAlign::Center);
    name.bold = true;
    ui::Label(root, "TXTAdLine", {260, 890}, {1400, 70}, Txt(content.line), ui::size::Body, ui::color::Ink,
              HAlign::Center);
    card.BUTSkip =
        &ui::MakeButton(root, "SkipAd", {1500, 960}, {360, 90}, Txt(text::AdCardSkip), ui::ButtonStyle::Blue);
    // Hidden until Update sees that SkipAfterSeconds have passed.
    card.BUTSkip->node().SetActive(false);
    AdPlacementCard* self = &card;
    card.Keep(card.BUTSkip->onClick.Connect([self] { self->Skip(); }));
    return card;
}

void AdPlacementCard::Update() {
    if (ended_ || !app()) return;
    // Game time stands still while the card shows: the card runs on real time.
    elapsed += app()->time().unscaledDeltaTime;
    // Rounding up keeps the count above 0 until the card is over: at 4.2 seconds elapsed, 10.8
    // remain and 11 is shown. The max stops a long last frame from giving a negative number.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, CardSeconds - elapsed)));
    std::string t = Txt(text::AdCardSecondsLeft);
    if (auto at = t.find('#'); at != std::string::npos) t.replace(at, 1, std::to_string(left));
    TXTSecondsLeft->SetText(t);
    if (elapsed >= SkipAfterSeconds) BUTSkip->node().SetActive(true);
    if (elapsed >= CardSeconds) End(AdCompletion::Completed);
}

void AdPlacementCard::Skip() {
    // Skip is public, so it checks the time itself and does not rely on the button being hidden.
    if (elapsed >= SkipAfterSeconds) End(AdCompletion::Skipped);
}

void AdPlacementCard::End(AdCompletion how) {
    if (ended_) return;
    // Set before the callback and Destroy, so that OnDestroy finds the card already ended and does
    // not report Unknown on top of the real result.
    ended_ = true;
    if (onEnd) onEnd(how);
    node().Destroy();
}

void AdPlacementCard::OnDestroy() {
    // Gone before its end (a scene change): the service answers a failure.
    if (!ended_ && onEnd) {
        ended_ = true;
        onEnd(AdCompletion::Unknown);
    }
}

void OwnAdService::Initialize(const std::string&, bool, AdListener* listener) {
    listener_ = listener;
    due_.push_back([this] {
        initialized_ = true;
        if (listener_) listener_->OnInitializationComplete();
    });
}

AdCardContent OwnAdService::ChooseContent() {
    AdCardContent c;
    // A draw of its own, so a shown card changes none of the game's draws.
    const auto now = Platform::GetClock().Now();
    // The seed changes once a second, so two loads within the same second and with the same pool
    // pick the same fish.
    Random random(static_cast<std::uint32_t>(now.day * 86400 + now.hour * 3600 + now.minute * 60 + now.second));
    std::vector<FishEnums> pool;
    for (int i = 0; i < static_cast<int>(StaticInstance::FishInAlbum.size()); ++i)
        pool.push_back(StaticInstance::GetAlbumFishEnum(i));
    c.line = text::AdCardAlbumLine;
    if (pool.empty() && StaticCatalog::GameCatalog) {
        for (const auto& f : StaticCatalog::GameCatalog->Fishes) pool.push_back(f.FishEnum);
        c.line = text::AdCardEncyclopediaLine;
    }
    // With neither an album nor a catalog the sprite stays empty, PictureExists returns false and
    // Load answers with a failure.
    if (pool.empty()) return c;
    const FishEnums pick = pool[static_cast<size_t>(random.RangeInt(0, static_cast<int>(pool.size())))];
    c.sprite = StaticCatalog::GetFishSprite(pick);
    c.name = StaticCatalog::GetFishName(pick);
    return c;
}

bool OwnAdService::PictureExists(const std::string& sprite) {
    if (sprite.empty()) return false;
    std::error_code ec;
    // The error_code form makes a file system error count as a missing file instead of throwing.
    for (const char* ext : {".svg", ".png"})
        if (std::filesystem::is_regular_file(Platform::AssetsDir() / (sprite + ext), ec)) return true;
    return false;
}

void OwnAdService::Load(const std::string& placement) {
    content_ = ChooseContent();
    const bool ok = PictureExists(content_.sprite);
    loaded_ = ok;
    // The result is captured by value, so a later Load that changes loaded_ and content_ does not
    // alter an answer still in the queue.
    due_.push_back([this, placement, ok] {
        if (!listener_) return;
        if (ok) listener_->OnAdLoaded(placement);
        else listener_->OnAdLoadFailed(placement, AdError::NoFill, "the card's picture is missing");
    });
}

void OwnAdService::Show(const std::string& placement) {
    Scene* scene = app_.scenes().current();
    // Show needs a finished load, a running scene and no card on screen; otherwise it queues a
    // failure and leaves the current card and any load untouched.
    if (!loaded_ || !scene || card_) {
        due_.push_back([this, placement] {
            if (listener_) listener_->OnShowFailed(placement, AdError::NotReady, "nothing loaded to show");
        });
        return;
    }
    // One load pays for one card: the next Show fails until Load succeeds again.
    loaded_ = false;
    card_ = &AdPlacementCard::Create(scene->ui(), content_);
    card_->onEnd = [this, placement](AdCompletion how) {
        // The card's node is on its way out when this runs, so the pointer is dropped at once,
        // while the listener's answer still goes through the queue.
        card_ = nullptr;
        due_.push_back([this, placement, how] {
            if (!listener_) return;
            if (how == AdCompletion::Unknown)
                listener_->OnShowFailed(placement, AdError::VideoPlayerError, "the card went away");
            else listener_->OnShowComplete(placement, how);
        });
    };
    // Queued while the card is still new, so the start is delivered ahead of the card's end.
    due_.push_back([this, placement] {
        if (listener_) listener_->OnShowStart(placement);
    });
}

void OwnAdService::Tick() {
    // The queue is emptied before the answers run. A listener that calls Load or Show from its
    // callback adds to the fresh due_, which leaves this loop undisturbed, and gets its answer at
    // the next Tick.
    auto now = std::move(due_);
    due_.clear();
    for (auto& answer : now) answer();
}

}  // namespace quillmere
