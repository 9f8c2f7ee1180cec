#include "scenes/Level01Scene.h"

#include <cmath>
#include <cstdio>

#include "catalog/CatalogLoader.h"
#include "catalog/StaticCatalog.h"
#include "common/UiKit.h"
#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/input/HitArea.h"
#include "engine/platform/Platform.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Toggle.h"
#include "catch/CageBPGame.h"
#include "catch/Encyclopedia.h"
#include "catch/WindowCatchFish.h"
#include "catch/WindowFindCatch.h"
#include "catch/WindowFishLost.h"
#include "fishing/CameraShake.h"
#include "fishing/DragCastingZone.h"
#include "fishing/FLineScript.h"
#include "fishing/FishInHookPanel.h"
#include "fishing/FloatVisualPanel.h"
#include "fishing/FloatWobblerScript.h"
#include "fishing/GameGiftScript.h"
#include "fishing/GameLogicScript.h"
#include "fishing/GamePlay.h"
#include "fishing/LoadingGame.h"
#include "fishing/MainGameUI.h"
#include "fishing/ReelButton.h"
#include "fishing/RodScript.h"
#include "fishing/WobblerVisualPanel.h"
#include "menu/StartupPanel.h"
#include "rewards/LevelUpWindow.h"
#include "state/Languages.h"
#include "state/NGEventControl.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"
#include "tasks/TaskCopletedWindow.h"
#include "tasks/TasksGetSet.h"

namespace quillmere {

using SI = StaticInstance;

namespace {

constexpr float kViewHalfWidth = 4.6f * 16.f / 9.f;

// Keeps the rod tip at the top end of the rod picture while the rod bends and turns.
class RodTipFollow : public Behaviour {
public:
    Node* rodSprite = nullptr;
    Node* rodButt = nullptr;
    Node* tip = nullptr;

protected:
    void Update() override {
        if (!rodSprite || !rodButt || !tip || !rodButt->activeInHierarchy()) return;
        float a = rodSprite->WorldRotation() * 3.14159265f / 180.f;
        tip->position = rodButt->position + Vec2{-std::sin(a), std::cos(a)} * (rodSprite->size.y * 0.99f);
    }
};

// Shows the distance label only while the marker is shown.
class LabelWithMarker : public Behaviour {
public:
    Node* marker = nullptr;
    Text* label = nullptr;

protected:
    void LateUpdate() override {
        if (marker && label) label->SetEnabled(marker->activeInHierarchy());
    }
};

Node& WorldSprite(Node& parent, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size, int order) {
    Node& n = parent.CreateChild(name);
    n.position = at;
    n.size = size;
    n.pivot = {0.5f, 0.5f};
    n.sortingOrder = order;
    n.AddBehaviour<SpriteRenderer>(sprite);
    return n;
}

ParticleEmitter& Rings(Node& parent, const std::string& name, int order, float size, Color c) {
    Node& n = parent.CreateChild(name);
    n.sortingOrder = order;
    auto& e = n.AddBehaviour<ParticleEmitter>();
    e.mode = ParticleEmitter::Mode::Ring;
    e.startSize = 0.1f;
    e.endSize = size;
    e.lifetime = 1.4f;
    e.startColor = c;
    e.endColor = c.WithAlpha(0);
    return e;
}

// A strain bar: caption, framed bar with its fill, and the load in per cent beside it.
// A round reel control held down to reel in: the wobbler's retrieve and the fight's reel share
// its look and its spinning picture.
struct ReelControl {
    Button& button;
    ReelButton& spin;
};
ReelControl MakeReelControl(Node& parent, const std::string& name, Vec2 at, float side, float pictureSide,
                            Color border, float borderWidth) {
    Node& n = parent.CreateChild(name);
    n.Place({0, 0}, {0, 0}, at, {side, side});
    n.AddBehaviour<Panel>(ui::color::Window, side / 2, border, borderWidth).raycastTarget = false;
    auto& button = n.AddBehaviour<Button>();
    Node& picture = n.CreateChild("ReelPicture");
    picture.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {pictureSide, pictureSide});
    picture.AddBehaviour<Image>("ui/rod").preserveAspect = true;
    auto& spin = n.AddBehaviour<ReelButton>();
    spin.TRFButtonImage = &picture;
    return {button, spin};
}

struct Bar {
    Image* fill = nullptr;
    Text* figure = nullptr;
    Image* condition = nullptr;
};

Bar MakeBar(Node& parent, const std::string& name, float y, const std::string& caption, Color fillColor, bool withCondition) {
    Bar b;
    ui::Label(parent, name + "Caption", {24, y}, {140, 44}, caption, ui::size::Small, ui::color::Ink);
    auto& frame = ui::Box(parent, name + "Frame", {170, y + 4}, {280, 36}, ui::color::WindowDark, 10);
    (void)frame;
    Node& fill = parent.CreateChild(name);
    fill.Place({0, 0}, {0, 0}, {174, y + 8}, {272, 28});
    b.fill = &fill.AddBehaviour<Image>();
    b.fill->color = fillColor;
    b.fill->fill = FillMethod::Horizontal;
    b.fill->fillAmount = 0;
    b.figure = &ui::Label(parent, name + "Percent", {462, y}, {100, 44}, "0%", ui::size::Small, ui::color::Accent, HAlign::Right);
    b.figure->bold = true;
    if (withCondition) {
        Node& cond = parent.CreateChild(name + "Condition");
        cond.Place({0, 0}, {0, 0}, {174, y + 40}, {272, 6});
        b.condition = &cond.AddBehaviour<Image>();
        b.condition->color = ui::color::Good;
        b.condition->fill = FillMethod::Horizontal;
    }
    return b;
}

std::string PercentText(float v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d%%", static_cast<int>(std::lround(Clamp01(v) * 100)));
    return buf;
}

// A hold control: down and up call `on(true)` / `on(false)`.
template <typename F>
void Hold(Button& b, F on) {
    b.Keep(b.onDown.Connect([on] { on(true); }));
    b.Keep(b.onUp.Connect([on] { on(false); }));
}

Node& SceneWindow(Node& parent, const std::string& name, Vec2 size, const std::string& title) {
    Node& panel = ui::MakeWindow(parent, name, size, title);
    Node* bg = panel.parent();
    // The scene's own backgrounds darken; the window's own one only takes the presses.
    if (auto* img = bg->Get<Image>()) img->color = Color::Clear();
    bg->SetActive(false);
    return panel;
}

}  // namespace

bool Level01Scene::EnsureGameState() {
    if (!StaticCatalog::Installed()) {
        auto result = CatalogLoader::LoadFromDirectory(Platform::ContentDir() / "catalog");
        if (!result.Ok()) {
            Log::Line("The catalog cannot be read:\n" + result.Message());
            return false;
        }
        StaticCatalog::SetGameCatalog(result.catalog);
        if (auto langs = Languages::LoadFromFolder(Platform::ContentDir() / "lang")) SI::SetMassiveStringsForGame(langs);
        SI::LoadSettings();
        SI::SetCurentLanguageTexts(SI::IndexCurentLanguage);
        SI::LoadingProfile();
        if (SI::CoinsSprite.empty()) SI::CoinsSprite = "ui/coin_silver";  // what the start-up hands over
        NGEventControl::CheckNGEvent();
        SI::RollLocationWeather();
        SI::Calcuple();
    }
    if (!RequestedLocation.empty()) {
        SI::IDCurentLocation = RequestedLocation;
        RequestedLocation.clear();
    }
    if (SI::IDCurentLocation == "None") SI::IDCurentLocation = "Location_0";
    return true;
}

void Level01Scene::Build(Scene& scene) {
    EnsureGameState();
    const std::string loc = SI::IDCurentLocation;
    scene.camera().position = {0, 0};
    scene.camera().orthographicSize = GamePlay::cameraOrthographicSizeMax;
    Node& world = scene.world();
    Node& ui = scene.ui();

    // ---- world ---------------------------------------------------------------------------
    WorldSprite(world, "LocationFone", StaticCatalog::GetLocationSprite(loc), {0, 0}, {2 * kViewHalfWidth + 0.4f, 9.4f}, -100);
    Node& water = world.CreateChild("Water");
    water.pivot = {0.5f, 0.5f};
    water.position = {0, -1.9f};
    water.size = {2 * kViewHalfWidth + 0.4f, 5.6f};
    water.sortingOrder = -50;
    auto& waterArea = water.AddBehaviour<HitArea>("RayCast");

    Node& zone = WorldSprite(world, "CastingZone", "ui/casting_zone", {1, -2.4f}, {1.5f, 1.5f}, 5);
    auto& drag = zone.AddBehaviour<DragCastingZone>();
    drag.Listen(waterArea);

    Node& pullOut = world.CreateChild("PullOutZone");
    pullOut.position = {3.4f, -4.1f};
    Node& tip = world.CreateChild("RodTip");
    tip.position = {3.25f, 0.95f};

    Node& rod = world.CreateChild("Rod");
    rod.position = {7.3f, -4.9f};
    rod.pivot = {0.5f, 0};
    rod.sortingOrder = 20;
    Node& rodSprite = WorldSprite(rod, "RodSprite", "", {0, 0}, {0.32f, 7.2f}, 20);
    rodSprite.pivot = {0.5f, 0};
    rodSprite.rotation = 35;
    auto& rodScript = rod.AddBehaviour<RodScript>();
    RodScript::AuthorClips(rod);
    rodScript.ANMRodAnimator = rod.Get<Animator>();
    rodScript.MATRodMaterial = rodSprite.Get<SpriteRenderer>();

    // The line is shown and hidden with the rod; it takes its colour when shown.
    Node& lineNode = rod.CreateChild("FLine");
    lineNode.sortingOrder = 15;
    auto& lineRenderer = lineNode.AddBehaviour<LineRenderer>();
    lineRenderer.width = 0.022f;

    Node& rig = world.CreateChild("FloatWobbler");
    rig.sortingOrder = 10;
    rig.position = tip.position;
    auto& rigAnim = rig.AddBehaviour<Animation>();
    auto& rigAnimator = rig.AddBehaviour<Animator>();
    rigAnimator.animation = &rigAnim;
    auto& floatWobbler = rig.AddBehaviour<FloatWobblerScript>();
    floatWobbler.ANMFloatAnimator = &rigAnimator;
    Node& castSprite = WorldSprite(rig, "CastSprite", "", {0, 0}, {0.3f, 0.6f}, 12);
    Node& castGlow = WorldSprite(castSprite, "CastGlow", "", {0, 0}, {0.7f, 1.1f}, 11);
    Node& floatGroup = rig.CreateChild("FloatRenderer");
    Node& floatSprite = WorldSprite(floatGroup, "FloatGameSprite", "", {0, 0.25f}, {0.4f, 0.8f}, 12);
    floatSprite.pivot = {0.5f, 0.1f};
    Node& glow = WorldSprite(floatSprite, "Glow", "", {0, 0.3f}, {0.7f, 0.9f}, 11);
    Node& reflection = WorldSprite(floatGroup, "FloatGamReflection", "", {0, 0}, {0.4f, 0.8f}, 9);
    reflection.pivot = {0.5f, 0.1f};
    reflection.rotation = 180;
    reflection.Get<SpriteRenderer>()->color = Color{255, 255, 255, 70};
    Node& glowReflection = WorldSprite(reflection, "GlowReflection", "", {0, 0.3f}, {0.7f, 0.9f}, 8);
    glowReflection.Get<SpriteRenderer>()->color = Color{255, 255, 255, 60};
    FloatWobblerScript::AuthorClips(rig, rigAnimator);
    auto& splash = rig.CreateChild("WaterSplesh").AddBehaviour<ParticleEmitter>();
    splash.mode = ParticleEmitter::Mode::Burst;
    splash.startSize = 0.09f;
    splash.endSize = 0.03f;
    splash.speed = 2.2f;
    splash.gravity = 6;
    splash.lifetime = 0.6f;
    splash.burstCount = 18;
    splash.startColor = Color{230, 245, 255, 230};
    splash.node().sortingOrder = 13;
    auto& splashAction = rig.CreateChild("WaterSpleshAction").AddBehaviour<ParticleEmitter>();
    splashAction.mode = ParticleEmitter::Mode::Burst;
    splashAction.startSize = 0.12f;
    splashAction.endSize = 0.04f;
    splashAction.speed = 3;
    splashAction.gravity = 7;
    splashAction.lifetime = 0.8f;
    splashAction.burstCount = 30;
    splashAction.startColor = Color{230, 245, 255, 240};
    floatWobbler.WaterSplesh = &splash;
    floatWobbler.WaterSpleshAction = &splashAction;
    floatWobbler.WaterRingsCast = &Rings(rig, "WaterRingsCast", 8, 1.4f, Color{235, 245, 255, 200});
    floatWobbler.WaterRingsMove = &Rings(rig, "WaterRingsMove", 8, 0.9f, Color{235, 245, 255, 170});
    floatWobbler.WaterRingsBite = &Rings(rig, "WaterRingsBite", 8, 1.1f, Color{255, 250, 220, 220});
    floatWobbler.StartPosition = &tip;
    floatWobbler.OBJCastSprite = &castSprite;
    floatWobbler.OBJCastGlow = &castGlow;
    floatWobbler.OBJFloatRenderer = &floatGroup;
    floatWobbler.OBJFloatGameSprite = &floatSprite;
    floatWobbler.OBJFloatGamReflection = &reflection;
    floatWobbler.OBJGlow = &glow;
    floatWobbler.OBJGlowReflection = &glowReflection;
    castSprite.SetActive(false);
    floatSprite.SetActive(false);
    reflection.SetActive(false);

    auto& tipFollow = rod.AddBehaviour<RodTipFollow>();
    tipFollow.tip = &tip;
    tipFollow.rodSprite = &rodSprite;
    tipFollow.rodButt = &rod;
    auto& line = lineNode.AddBehaviour<FLineScript>();
    line.TRFStartPosition = &tip;
    line.TRFFinishPosition = &rig;

    // ---- HUD -----------------------------------------------------------------------------
    Node& controller = ui.CreateChild("GameLogic");
    controller.Fill();
    Node& overlay = controller.CreateChild("IMGPressReelPower");
    overlay.Fill();
    auto& overlayImage = overlay.AddBehaviour<Image>();
    overlayImage.color = Color{252, 67, 27, 0};
    // The New Year gifts float here: above the lake, under every control and window of the HUD.
    Node& giftLayer = controller.CreateChild("NGGiftLayer");
    giftLayer.Fill();

    Node& distanceLabelNode = controller.CreateChild("TextValueDistance");
    distanceLabelNode.Place({0, 0}, {0.5f, 0}, {0, 0}, {220, 50});
    auto& distanceLabel = distanceLabelNode.AddBehaviour<Text>("3.0 m.", ui::size::Body, ui::color::Ink);
    distanceLabel.align = HAlign::Center;
    distanceLabel.bold = true;
    distanceLabel.shadow = true;
    drag.TextValueDistance = &distanceLabel;
    auto& labelFollow = distanceLabelNode.AddBehaviour<LabelWithMarker>();
    labelFollow.marker = &zone;
    labelFollow.label = &distanceLabel;

    Node& gameUI = controller.CreateChild("GameUI");
    gameUI.Fill();
    auto& uiAnim = gameUI.AddBehaviour<Animation>();

    // Main buttons: the cast, the rig switch and the tackle line.
    Node& mainButtons = gameUI.CreateChild("MainButtons");
    mainButtons.Fill();
    auto& castButton = ui::MakeButton(mainButtons, "StartCast", {1520, 900}, {360, 140}, Txt(text::CastLabel));
    auto& rigButton = ui::MakeButton(mainButtons, "SwitchFishingType", {40, 930}, {300, 110}, "", ui::ButtonStyle::Blue);
    auto& homeButton = ui::IconButton(mainButtons, "ShowGoHomeWindow", {40, 40}, 110, "ui/home");
    auto& hud = controller.AddBehaviour<MainGameUI>();
    Node& rigPic = rigButton.node().CreateChild("OBJFishingTypeImage");
    rigPic.Place({0, 0.5f}, {0, 0.5f}, {16, 0}, {70, 90});
    hud.OBJFishingTypeImage = &rigPic.AddBehaviour<Image>();
    hud.OBJFishingTypeImage->preserveAspect = true;
    hud.OBJFishingTypeImage->raycastTarget = false;
    if (Text* rigLabel = ui::ButtonLabel(rigButton.node())) rigLabel->node().Place({0, 0}, {0, 0}, {90, 0}, {200, 110});

    // The tackle panel: bait, hook, float or wobbler, line, reel, rod.
    Node& tackle = mainButtons.CreateChild("TacklePanel");
    tackle.Place({0, 0}, {0, 0}, {370, 926}, {1120, 124});
    tackle.AddBehaviour<Panel>(ui::color::Window, 22, ui::color::Frame, 2).raycastTarget = false;
    const int captions[6] = {text::BaitLabel, text::HookName, text::FloatName, text::LineName, text::ReelName, text::RodName};
    std::array<Text*, 6> slotCaptions{};
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        Node& slot = tackle.CreateChild(i < 2 ? "OBJInventoryButton" + n : "OBJInventorySlot" + n);
        slot.Place({0, 0}, {0, 0}, {10.f + i * 185.f, 8}, {175, 108});
        auto& frame = slot.AddBehaviour<Panel>(ui::color::WindowDark, 16);
        frame.raycastTarget = false;
        Node& pic = slot.CreateChild("OBJInventoryImage" + n);
        pic.Place({0, 0}, {0, 0}, {8, 36}, {64, 64});
        hud.OBJInventoryImage[static_cast<size_t>(i)] = &pic.AddBehaviour<Image>();
        hud.OBJInventoryImage[static_cast<size_t>(i)]->preserveAspect = true;
        slotCaptions[static_cast<size_t>(i)] =
            &ui::Label(slot, "Caption", {6, 2}, {163, 34}, Txt(captions[i]), 20, ui::color::Muted, HAlign::Center);
        slotCaptions[static_cast<size_t>(i)]->wrap = false;
        slotCaptions[static_cast<size_t>(i)]->minFontSize = 14;
        auto& value = ui::Label(slot, "OBJInventoryValue" + n, {74, 42}, {96, 56}, "---", ui::size::Body, ui::color::Ink, HAlign::Center);
        value.bold = true;
        value.wrap = false;
        value.minFontSize = 16;
        hud.OBJInventoryValue[static_cast<size_t>(i)] = &value;
        if (i == 0) hud.OBJInventoryButton1 = &slot;
        if (i == 1) hud.OBJInventoryButton2 = &slot;
        if (i >= 4) {
            Node& crash = slot.CreateChild("OBJInventoryCrashPanel" + n);
            crash.Place({0, 0}, {0, 0}, {10, 38}, {60, 60});
            crash.AddBehaviour<Image>("ui/broken").preserveAspect = true;
            crash.SetActive(false);
            (i == 4 ? hud.OBJInventoryCrashPanel5 : hud.OBJInventoryCrashPanel6) = &crash;
        }
    }
    // The float rig's third slot reads "float", the wobbler rig's "wobbler".
    Text* rigSlotCaption = slotCaptions[2];

    // Cage and backpack fill, top right.
    auto& cageButton = ui::IconButton(mainButtons, "CageButton", {1620, 40}, 110, "ui/cage");
    auto& cageValue = ui::Label(mainButtons, "OBJValueCage", {1600, 152}, {150, 44}, "0%", ui::size::Body, ui::color::Ink, HAlign::Center);
    cageValue.bold = true;
    cageValue.shadow = true;
    hud.OBJValueCage = &cageValue;
    auto& backpackButton = ui::IconButton(mainButtons, "BackpackButton", {1770, 40}, 110, "");
    auto& backpackValue = ui::Label(mainButtons, "OBJValueBackpack", {1750, 152}, {150, 44}, "0%", ui::size::Body, ui::color::Ink, HAlign::Center);
    backpackValue.bold = true;
    backpackValue.shadow = true;
    hud.OBJValueBackpack = &backpackValue;
    hud.IMGBackPack = backpackButton.node().Get<Image>();

    // The three addition slots, top centre; each shows its picture and remaining time.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        Node& panel = controller.CreateChild("OBJAdditionPanel" + n);
        panel.Place({0.5f, 0}, {0.5f, 0}, {(i - 1) * 200.f, 30}, {180, 80});
        panel.AddBehaviour<Panel>(ui::color::Window, 20, ui::color::Accent, 2).raycastTarget = false;
        Node& pic = panel.CreateChild("OBJAdditionImage" + n);
        pic.Place({0, 0.5f}, {0, 0.5f}, {8, 0}, {64, 64});
        hud.OBJAdditionImage[static_cast<size_t>(i)] = &pic.AddBehaviour<Image>();
        hud.OBJAdditionImage[static_cast<size_t>(i)]->preserveAspect = true;
        auto& time = ui::Label(panel, "OBJAdditionTime" + n, {76, 14}, {100, 52}, "10:00", ui::size::Body, ui::color::Ink);
        time.bold = true;
        hud.OBJAdditionPanel[static_cast<size_t>(i)] = &panel;
        hud.OBJAdditionTime[static_cast<size_t>(i)] = &time;
        panel.SetActive(false);
    }

    // Game panel: strike (float), reel (wobbler), pull-out.
    Node& gamePanel = gameUI.CreateChild("GamePanel");
    gamePanel.Fill();
    auto& strike = ui::MakeButton(gamePanel, "FloatJerk", {1520, 900}, {360, 140}, Txt(text::StrikeLabel));
    ReelControl wobReel = MakeReelControl(gamePanel, "PullUpWobbler", {1660, 820}, 220, 170, ui::color::Frame, 4);
    auto& wobReelButton = wobReel.button;
    auto& wobReelSpin = wobReel.spin;
    auto& pullOutButton = ui::MakeButton(gamePanel, "PullOutRod", {40, 930}, {300, 110}, "\u2190 " + Txt(text::RodName), ui::ButtonStyle::Blue);

    // Action panels: the three strain bars, fatigue, progress, reel and cut.
    Node& actionPanels = gameUI.CreateChild("ActionPanels");
    actionPanels.Fill();
    Node& barPanel = actionPanels.CreateChild("ActionBarPanel");
    barPanel.Place({0, 0}, {0, 0}, {30, 30}, {590, 210});
    auto& barBox = barPanel.AddBehaviour<Panel>(ui::color::Window, 20, ui::color::Frame, 2);
    barBox.raycastTarget = false;
    Bar lineBar = MakeBar(barPanel, "FlineBar", 16, Txt(text::LineName), Color{120, 200, 255, 255}, false);
    Bar reelBar = MakeBar(barPanel, "ReelBar", 80, Txt(text::ReelName), Color{255, 200, 90, 255}, true);
    Bar rodBar = MakeBar(barPanel, "RodBar", 144, Txt(text::RodName), Color{255, 140, 90, 255}, true);

    Node& powerPanel = actionPanels.CreateChild("FishPowerPanel");
    powerPanel.Place({0.5f, 0}, {0.5f, 0}, {0, 30}, {640, 70});
    powerPanel.AddBehaviour<Panel>(ui::color::Window, 20, ui::color::Frame, 2).raycastTarget = false;
    ui::Label(powerPanel, "Caption", {20, 8}, {260, 54}, Txt(text::FishStrengthBarLabel), ui::size::Small, ui::color::Ink);
    ui::Box(powerPanel, "Frame", {290, 18}, {330, 34}, ui::color::WindowDark, 10);
    Node& powerFill = powerPanel.CreateChild("FishPowerBar");
    powerFill.Place({0, 0}, {0, 0}, {294, 22}, {322, 26});
    auto& powerImage = powerFill.AddBehaviour<Image>();
    powerImage.color = ui::color::Good;
    powerImage.fill = FillMethod::Horizontal;

    Node& progress = actionPanels.CreateChild("ActionProgress");
    progress.Place({0.5f, 0}, {0.5f, 0}, {0, 116}, {640, 26});
    progress.AddBehaviour<Panel>(ui::color::WindowDark, 12, ui::color::Frame, 2).raycastTarget = false;
    Node& progressFill = progress.CreateChild("Fill");
    progressFill.Place({0, 0}, {0, 0}, {0, 0}, {0, 26});
    progressFill.AddBehaviour<Panel>(ui::color::Accent, 12).raycastTarget = false;
    auto& slider = progress.AddBehaviour<Slider>();
    slider.fill = &progressFill;
    slider.interactable = false;

    ReelControl reelAction =
        MakeReelControl(actionPanels, "PressReelButtonAction", {1620, 780}, 260, 200, ui::color::Accent, 5);
    auto& reelActionButton = reelAction.button;
    auto& reelSpin = reelAction.spin;
    auto& cut = ui::MakeButton(actionPanels, "FLineClip", {40, 930}, {300, 110}, "\u2702 " + Txt(text::LineName), ui::ButtonStyle::Red);

    // The UI clips: game panel and action panels slide up from below the screen, the main
    // buttons slide down out of it.
    uiAnim.AddClip(Clip{"HideShowGamePanel", 0, {}}
                       .Add("GamePanel", AnimProperty::PositionY, {{0, 330}, {0.35f, 0}})
                       .Add("GamePanel", AnimProperty::Active, {{0, 0}, {0.0001f, 1}, {0.35f, 1}}));
    uiAnim.AddClip(Clip{"HideActionPanels", 0, {}}
                       .Add("ActionPanels", AnimProperty::PositionY, {{0, 330}, {0.4f, 0}})
                       .Add("ActionPanels", AnimProperty::Active, {{0, 0}, {0.0001f, 1}, {0.4f, 1}}));
    uiAnim.AddClip(Clip{"HideAllMainButtons", 0, {}}
                       .Add("MainButtons", AnimProperty::PositionY, {{0, 0}, {0.3f, 330}})
                       .Add("MainButtons", AnimProperty::Active, {{0, 1}, {0.2999f, 1}, {0.3f, 0}}));
    uiAnim.Sample("HideShowGamePanel", 0);
    uiAnim.Sample("HideActionPanels", 0);
    uiAnim.Sample("HideAllMainButtons", 0);

    // Close-up float and wobbler depth views.
    Node& floatView = controller.CreateChild("FloatVisualPanel");
    floatView.Place({1, 0}, {1, 0}, {-30, 30}, {220, 300});
    floatView.AddBehaviour<Panel>(Color{40, 70, 90, 220}, 20, ui::color::Frame, 2).raycastTarget = false;
    floatView.clipChildren = true;
    ui::Box(floatView, "WaterLine", {0, 150}, {220, 150}, Color{30, 90, 120, 200}, 0);
    Node& floatPic = floatView.CreateChild("FloatImage");
    floatPic.Place({0, 0}, {0.5f, 0.9f}, {110, 150}, {90, 180});
    auto& floatImage = floatPic.AddBehaviour<Image>();
    floatImage.preserveAspect = true;
    auto& floatVisual = floatView.AddBehaviour<FloatVisualPanel>();
    floatVisual.FloatImage = &floatImage;
    floatVisual.FloatTransform = &floatPic;
    floatVisual.SCRFloat = &floatWobbler;
    floatVisual.anchor = {110, 150 + 25.6f};
    floatView.SetActive(false);

    Node& wobView = controller.CreateChild("WobblerVisualPanel");
    wobView.Place({1, 0}, {1, 0}, {-30, 30}, {220, 300});
    wobView.AddBehaviour<Panel>(Color{25, 60, 80, 220}, 20, ui::color::Frame, 2).raycastTarget = false;
    ui::Box(wobView, "Bottom", {0, 270}, {220, 30}, Color{90, 75, 50, 230}, 0);
    Node& wobPic = wobView.CreateChild("WoblerImage");
    wobPic.Place({0, 0}, {0.5f, 0.5f}, {110, 150}, {130, 70});
    auto& wobImage = wobPic.AddBehaviour<Image>();
    wobImage.preserveAspect = true;
    auto& wobVisual = wobView.AddBehaviour<WobblerVisualPanel>();
    wobVisual.OBJWobblerImage = &wobImage;
    wobVisual.TransformWobler = &wobPic;
    wobVisual.centreY = 150;
    wobView.SetActive(false);

    // The bite sign: shown exactly while the float shows a bite.
    // It sits in the game panel, so it leaves the screen with the panel at a hook-up.
    Node& biteSign = gamePanel.CreateChild("BiteIndicator");
    biteSign.Place({0.5f, 0}, {0.5f, 0}, {0, 170}, {420, 90});
    biteSign.AddBehaviour<Panel>(Color{200, 60, 40, 235}, 45, ui::color::Accent, 4).raycastTarget = false;
    auto& biteText = ui::Label(biteSign, "Text", {0, 0}, {420, 90}, "! " + Txt(text::BiteLabel) + " !",
                               ui::size::Heading, Color::White(), HAlign::Center);
    biteText.bold = true;
    Node& strikeHint = biteSign.CreateChild("StrikeNow");
    strikeHint.Place({0.5f, 1}, {0.5f, 0}, {0, 10}, {300, 60});
    strikeHint.AddBehaviour<Panel>(ui::color::Accent, 30).raycastTarget = false;
    auto& strikeText = ui::Label(strikeHint, "Text", {0, 0}, {300, 60}, Txt(text::StrikeLabel) + "!", ui::size::Body,
                                 ui::color::WindowDark, HAlign::Center);
    strikeText.bold = true;
    strikeHint.SetActive(false);
    biteSign.SetActive(false);

    Node& hookBanner = controller.CreateChild("FishInHookPanel");
    hookBanner.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -160}, {560, 110});
    hookBanner.AddBehaviour<Panel>(Color{30, 120, 60, 235}, 30, ui::color::Accent, 3).raycastTarget = false;
    auto& hookText = ui::Label(hookBanner, "TXTFishInHook", {0, 0}, {560, 110}, "", ui::size::Title, Color::White(), HAlign::Center);
    hookText.bold = true;
    auto& hookAnim = hookBanner.AddBehaviour<Animation>();
    hookAnim.AddClip(Clip{"FishInHookPanelAnim", 0, {}}
                         .Add("", AnimProperty::Active, {{0, 1}, {1.59f, 1}, {1.6f, 0}})
                         .Add("", AnimProperty::ScaleX, {{0, 0.4f}, {0.2f, 1.1f}, {0.35f, 1}, {1.6f, 1}})
                         .Add("", AnimProperty::ScaleY, {{0, 0.4f}, {0.2f, 1.1f}, {0.35f, 1}, {1.6f, 1}}));
    auto& hookPanel = hookBanner.AddBehaviour<FishInHookPanel>();
    hookPanel.TXTFishInHook = &hookText;
    hookPanel.Anim = &hookAnim;
    hookBanner.SetActive(false);

    // The New Year prize panel, top centre under the addition slots; it takes no press.
    Node& prizePanel = controller.CreateChild("OBJPrizePanel");
    prizePanel.Place({0.5f, 0}, {0.5f, 0}, {0, 140}, {640, 260});
    prizePanel.AddBehaviour<Image>("ui/ng_prize_panel");
    auto& prizeHeader = ui::Label(prizePanel, "TXTPrizeHeader", {230, 34}, {380, 60}, Txt(text::GiftHeader),
                                  ui::size::Heading, ui::color::Accent, HAlign::Center);
    prizeHeader.bold = true;
    prizeHeader.shadow = true;
    Node& prizePicture = prizePanel.CreateChild("IMGPrizeImage");
    prizePicture.Place({0, 0}, {0.5f, 0.5f}, {128, 136}, {150, 150});
    auto& prizeImage = prizePicture.AddBehaviour<Image>();
    prizeImage.preserveAspect = true;
    auto& prizeText = ui::Label(prizePanel, "TXTPrizeText", {230, 104}, {380, 120}, "", ui::size::Title, ui::color::Ink,
                                HAlign::Center);
    prizeText.bold = true;
    prizeText.shadow = true;
    prizeText.minFontSize = 24;
    hud.OBJPrizePanel = &prizePanel;
    hud.TXTPrizeText = &prizeText;
    hud.IMGPrizeImage = &prizeImage;
    prizePanel.SetActive(false);

    // ---- windows -------------------------------------------------------------------------
    Node& windows = controller.CreateChild("Windows");
    windows.Fill();
    auto shade = [&](const std::string& name) -> Node& {
        Node& n = windows.CreateChild(name);
        n.Fill();
        auto& img = n.AddBehaviour<Image>();
        img.color = ui::color::Shade;
        img.raycastTarget = true;
        n.SetActive(false);
        return n;
    };
    Node& windowsBG = shade("OBJWindowsBG");
    Node& details = SceneWindow(windows, "OBJDetailsWindow", {900, 420}, "");
    auto& detailsHeader = ui::Label(details, "Header", {40, 24}, {820, 70}, "", ui::size::Heading, ui::color::Accent, HAlign::Center);
    auto& detailsInfo = ui::Label(details, "Info", {40, 110}, {820, 150}, "", ui::size::Body, ui::color::Ink, HAlign::Center);
    auto& detailsClose = ui::MakeButton(details, "CloseDetailsWindow", {300, 290}, {300, 100}, "OK");
    Node& broken = SceneWindow(windows, "OBJINVBrokenWindow", {900, 420}, "");
    auto& brokenHeader = ui::Label(broken, "Header", {40, 24}, {820, 70}, "", ui::size::Heading, ui::color::Accent, HAlign::Center);
    auto& brokenInfo = ui::Label(broken, "Info", {40, 110}, {820, 150}, "", ui::size::Body, ui::color::Ink, HAlign::Center);
    auto& brokenClose = ui::MakeButton(broken, "CloseINVBrokenWindow", {300, 290}, {300, 100}, "OK");
    Node& dialogue = controller.CreateChild("OBJDialogueWindow");
    dialogue.Place({0.5f, 0}, {0.5f, 0}, {0, 280}, {900, 120});
    dialogue.AddBehaviour<Panel>(ui::color::Window, 24, ui::color::Frame, 2).raycastTarget = false;
    auto& dialogueText = ui::Label(dialogue, "Text", {30, 10}, {840, 100}, "", ui::size::Body, ui::color::Ink, HAlign::Center);
    dialogue.SetActive(false);
    Node& training = SceneWindow(windows, "OBJTrainingWindow", {900, 420}, "");
    auto& trainingText = ui::Label(training, "Text", {40, 60}, {820, 180}, "", ui::size::Body, ui::color::Ink, HAlign::Center);
    auto& training1 = ui::MakeButton(training, "CloseTrainingWindow_1", {300, 290}, {300, 100}, "OK");
    auto& training2 = ui::MakeButton(training, "CloseTrainingWindow_2", {300, 290}, {300, 100}, "OK");
    auto& lostWindow = WindowFishLost::Create(windows, false);
    auto& fishWindow = WindowCatchFish::Create(windows, false);
    auto& findWindow = WindowFindCatch::Create(windows, false);
    // Windows opened over another window darken with the top background, below them.
    Node& topBG = shade("OBJTopWindowsBG");
    auto& cageWindow = CageBPGame::Build(windows, false);
    auto& wiki = Encyclopedia::Create(windows, "OBJFishWiki", "ShowCloseFishWiki", false);
    auto& levelWindow = LevelUpWindow::Create(windows, false);
    auto& taskWindow = TaskCopletedWindow::Create(windows, false);
    Node& goHome = SceneWindow(windows, "OBJGoHomeWindow", {900, 470}, Txt(text::GoHomeQuestion));
    Node& goHomeFreeBack = goHome.CreateChild("OBJFreeBackPanel");
    goHomeFreeBack.Place({0, 0}, {0, 0}, {60, 200}, {780, 110});
    goHomeFreeBack.AddBehaviour<Panel>(ui::color::WindowDark, 18).raycastTarget = false;
    auto& goHomeFreeBackText =
        ui::Label(goHomeFreeBack, "TXTFreeBackText", {20, 6}, {740, 98}, "", ui::size::Small, ui::color::Turquoise, HAlign::Center);
    goHomeFreeBack.SetActive(false);
    ui::Label(goHome, "GoHomeNote", {60, 110}, {780, 80}, Txt(text::BoostersEndOnLeavingNote), ui::size::Small, ui::color::Muted,
              HAlign::Center);
    auto& goHomeNo = ui::MakeButton(goHome, "GoHomeNo", {60, 340}, {360, 100}, Txt(text::No), ui::ButtonStyle::Red);
    auto& goHomeYes = ui::MakeButton(goHome, "GoHome", {480, 340}, {360, 100}, Txt(text::Yes), ui::ButtonStyle::Green);

    // The input mask: while shown no control of the scene can be pressed.
    Node& mask = controller.CreateChild("ButtonsMaskPanel");
    mask.Fill();
    auto& maskImage = mask.AddBehaviour<Image>();
    maskImage.color = Color::Clear();
    maskImage.raycastTarget = true;
    mask.SetActive(false);

    // ---- controller and state machine ----------------------------------------------------
    auto& logic = controller.AddBehaviour<GameLogicScript>();
    auto& play = controller.AddBehaviour<GamePlay>();
    logic.SCRGamePlay = &play;
    logic.OBJWindowsBG = &windowsBG;
    logic.OBJTopWindowsBG = &topBG;
    logic.OBJDetailsWindow = details.parent();
    logic.TXTDetailsHeader = &detailsHeader;
    logic.TXTDetailsInfo = &detailsInfo;
    logic.OBJINVBrokenWindow = broken.parent();
    logic.TXTINVBrokenHeader = &brokenHeader;
    logic.TXTINVBrokenInfo = &brokenInfo;
    logic.OBJDialogueWindow = &dialogue;
    logic.TXTDialogue = &dialogueText;
    logic.OBJWindowFishLost = &lostWindow.node();
    logic.SetFishLostWindow = [&lostWindow, &play](TypeFishLostEnum type) {
        WindowFishLostFigures f;
        f.catchWeight = play.rules.WeightCatch;
        f.partLimit = play.LostPartLimit;
        f.releasedSeconds = play.ValueReelReleased;
        f.escapeSeconds = play.FishLostTime;
        lostWindow.SetWindow(type, f);
    };
    logic.OBJTrainingWindow = training.parent();
    logic.TXTTraining = &trainingText;
    logic.OBJTrainingClose1 = &training1.node();
    logic.OBJTrainingClose2 = &training2.node();
    logic.OBJRod = &rod;
    logic.TXTRigKind = ui::ButtonLabel(rigButton.node());
    logic.SCRMainGameUI = &hud;
    hud.SCRGameLogic = &logic;
    logic.UpdateInventoryPanel = [&hud, &logic, rigSlotCaption] {
        hud.UpdateInventoryPanel();
        rigSlotCaption->SetText(Txt(logic.TypeFishing == FishingGameType::Float ? text::FloatName : text::WobblerName));
    };
    logic.UpdateCageInfo = [&hud] { hud.UpdateCageInfo(); };
    logic.UpdateBackpackInfo = [&hud] { hud.UpdateBackpackInfo(); };
    logic.OBJMainButtons = &mainButtons;
    logic.OBJGoHomeWindow = goHome.parent();
    logic.SetGoHomeWindow = [&goHomeFreeBack, &goHomeFreeBackText] {
        const bool freeBack = SI::IDCurentLocation == SI::IDLocationFreeBack;
        goHomeFreeBack.SetActive(freeBack);
        if (freeBack) goHomeFreeBackText.SetText(Txt(text::FreeBackNextTimeNote));
    };

    auto& reelSource = controller.AddBehaviour<AudioSource>();
    play.ANMGameUI = &uiAnim;
    play.SCRGameLogic = &logic;
    play.ASFXSound = &reelSource;
    play.SCRFXSound = [&controller](const std::string& clip) {
        if (App* a = controller.app()) a->audio().Play(clip, SI::SoundFX / 100.f, false);
    };
    hud.SCRFXSoundControl = play.SCRFXSound;

    // The New Year gift: a wrapped present bobbing on the water somewhere in reach, clear of the
    // HUD at the bottom and the panels at the top.
    logic.WorldCamera = &scene.camera();
    logic.OBJNGGamePrize = [&giftLayer, &scene]() -> GameGiftScript* {
        auto& random = Platform::GetRandom();
        const Vec2 onScreen{random.RangeFloat(380, 1300), random.RangeFloat(640, 790)};
        Node& gift = giftLayer.CreateChild("NGGamePrize");
        gift.size = {190, 190};
        gift.pivot = {0.5f, 0.62f};
        auto& script = gift.AddBehaviour<GameGiftScript>();
        script.WaterPoint = scene.camera().CanvasToWorld(onScreen, {1920, 1080});
        Node& rings = gift.CreateChild("PRTWaterRings");
        rings.Place({0.5f, 0.62f}, {0.5f, 0.5f}, {0, 0}, {8, 8});
        auto& ringFx = rings.AddBehaviour<ParticleEmitter>();
        ringFx.mode = ParticleEmitter::Mode::Ring;
        ringFx.speed = 62;
        ringFx.lifetime = 1.7f;
        ringFx.startSize = 16;
        ringFx.endSize = 10;
        ringFx.startColor = Color{235, 248, 255, 200};
        ringFx.endColor = Color{235, 248, 255, 0};
        Node& button = gift.CreateChild("GetGiftButton");
        button.Fill();
        auto& take = button.AddBehaviour<Button>();
        Node& picture = button.CreateChild("OBJGiftRenderer");
        picture.Place({0.5f, 0.62f}, {0.5f, 0.62f}, {0, 0}, {190, 190});
        picture.AddBehaviour<Image>("ui/ng_gift_water").preserveAspect = true;
        Node& salute = gift.CreateChild("PRTSalute");
        salute.Place({0.5f, 0.4f}, {0.5f, 0.5f}, {0, 0}, {8, 8});
        auto& saluteFx = salute.AddBehaviour<ParticleEmitter>();
        saluteFx.mode = ParticleEmitter::Mode::Burst;
        saluteFx.sprite = "ui/ng_spark";
        saluteFx.speed = 460;
        saluteFx.gravity = 520;
        saluteFx.lifetime = 1.4f;
        saluteFx.startSize = 52;
        saluteFx.endSize = 20;
        saluteFx.burstCount = 46;
        saluteFx.spin = 180;
        saluteFx.startColor = Color{255, 236, 150, 255};
        saluteFx.endColor = Color{255, 120, 90, 0};
        script.OBJGiftRenderer = &picture;
        script.PRTWaterRings = &ringFx;
        script.PRTSalute = &saluteFx;
        script.MyCanvas = &gift;
        script.BUTGetGift = &take;
        take.Keep(take.onClick.Connect([&script] { script.GetGiftButton(); }));
        return &script;
    };
    play.SCRFline = [&line](bool tension) { line.SetLineTension(tension); };
    play.MakeLineTaut = [&line] { line.MakeLineTaut(); };
    play.OBJCastingZone = &zone;
    play.TRFCastingZone = &drag;
    play.OBJPullOutZone = &pullOut;
    play.OBJActionBarPanel = &barPanel;
    play.OBJFloatVisualPanel = &floatView;
    play.SCRFloatVisualP = &floatVisual;
    play.OBJWobblerVisualPanel = &wobView;
    play.SCRWobblerVisualP = &wobVisual;
    play.OBJButtonsMaskPanel = &mask;
    play.OBJButtonCutting = &strike.node();
    play.OBJButtonPullUpWobbler = &wobReelButton.node();
    play.SCRReelButtonPullUp = &wobReelSpin;
    play.SCRReelButtonAction = &reelSpin;
    play.SCRFloatWobbler = &floatWobbler;
    play.OBJFishCatchWindow = &fishWindow.node();
    play.OBJFindCatchWindow = &findWindow.node();
    play.OBJNewLevelWindow = &levelWindow.node();
    play.OBJTaskCompletedWindow = &taskWindow.node();
    play.SCRFishInHook = &hookPanel;
    play.IMGFlineBarImage = lineBar.fill;
    play.IMGReelBarImage = reelBar.fill;
    play.IMGRodBarImage = rodBar.fill;
    play.IMGReelPercentBar = reelBar.condition;
    play.IMGRodPercentBar = rodBar.condition;
    play.IMGPressReelPower = &overlayImage;
    play.CAMGameCamera = &scene.camera();
    play.OBJBiteIndicator = &biteSign;
    play.OBJStrikeHint = &strikeHint;
    play.ShowBarFigures = [lineBar, reelBar, rodBar](float l, float re, float ro, float, float) {
        lineBar.figure->SetText(PercentText(l));
        reelBar.figure->SetText(PercentText(re));
        rodBar.figure->SetText(PercentText(ro));
        auto warn = [](Text* t, float v) { t->color = v > 0.99f ? ui::color::Bad : (v >= 0.5f ? ui::color::Accent : ui::color::Ink); };
        warn(lineBar.figure, l);
        warn(reelBar.figure, re);
        warn(rodBar.figure, ro);
    };
    fishWindow.CloseCatchWindow = [&play] { play.CloseCatchWindow(); };
    wiki.onClose = [&logic] { logic.ShowCloseFishWiki(); };
    fishWindow.ShowCloseFishWiki = wiki.onClose;
    fishWindow.SCREncyclopedia = &wiki;
    fishWindow.OpenCageWindow = [&logic] { logic.OpenCageBPWindow(CatchTypeEnums::Fish, true); };
    play.SetFishWindow = [&fishWindow](const LandingResult& r) {
        fishWindow.SetWindow(r.fish, r.newFish, r.newRecord, r.weight, r.exp, r.vipBonus, r.trophyBonus, r.totalExp,
                             r.vipActive, r.stars, r.tackleName);
    };
    play.StartShowStars = [&fishWindow] { fishWindow.ShowStars(); };
    play.ShowPanelFishForDTask = [&fishWindow](int i, int c, int t) { fishWindow.ShowPanelFishForDTask(i, c, t); };
    findWindow.CloseCatchWindow = [&play] { play.CloseCatchWindow(); };
    findWindow.OpenBackpackWindow = [&logic] { logic.OpenCageBPWindow(CatchTypeEnums::Finds, true); };
    findWindow.SCRFXSound = play.SCRFXSound;
    play.SetFindWindow = [&findWindow](GarbageEnums g, int w) { findWindow.SetWindow(g, w); };
    lostWindow.CloseWindowFishLost = [&play] { play.CloseWindowFishLost(); };
    levelWindow.onClose = [&play] { play.OpenCloseSubWindows(); };
    play.SetNewLevelWindow = [&levelWindow] { levelWindow.SetWindow(); };
    taskWindow.OpenCloseSubWindows = [&play] { play.OpenCloseSubWindows(); };
    play.SetTaskCompletedWindow = [&taskWindow](bool epic, int i, int g, EpicTaskEnum e) {
        taskWindow.SetWindow(epic ? TaskTypeEnums::Epic : TaskTypeEnums::Daily, i, g, e);
    };
    logic.OBJCageBPWindow = &cageWindow.node();
    logic.OBJFishWiki = &wiki.node();
    logic.OpenCageBP = [&cageWindow](CatchTypeEnums type) { cageWindow.OpenWindow(type); };
    cageWindow.CloseWindow = [&logic, &cageWindow] { logic.OpenCageBPWindow(cageWindow.CurrentCatchType, false); };
    cageWindow.UpdateCageInfo = [&logic] { if (logic.UpdateCageInfo) logic.UpdateCageInfo(); };
    cageWindow.UpdateBackpackInfo = [&logic] { if (logic.UpdateBackpackInfo) logic.UpdateBackpackInfo(); };
    floatWobbler.SCRGamePlay = &play;
    floatWobbler.SCRSoundFX = play.SCRFXSound;
    auto& shake = controller.AddBehaviour<CameraShake>();
    shake.Anim = &scene.camera();
    floatWobbler.SCRCameraShake = [&shake] { shake.PlayShake(); };
    floatWobbler.OBJFishPowerPanel = &powerPanel;
    floatWobbler.IMGFishPowerBar = &powerImage;
    floatWobbler.SLDActionProgress = &slider;

    // Control bindings.
    castButton.Keep(castButton.onClick.Connect([&play] { play.StartCast(); }));
    rigButton.Keep(rigButton.onClick.Connect([&logic] { logic.SwitchFishingType(); }));
    homeButton.Keep(homeButton.onClick.Connect([&logic] { logic.ShowGoHomeWindow(true); }));
    goHomeNo.Keep(goHomeNo.onClick.Connect([&logic] { logic.ShowGoHomeWindow(false); }));
    goHomeYes.Keep(goHomeYes.onClick.Connect([&logic, &play] {
        play.OnOffButtonsMask(true);
        logic.GoHome();
    }));
    cageButton.Keep(cageButton.onClick.Connect([&logic] { logic.OpenCage(false); }));
    backpackButton.Keep(backpackButton.onClick.Connect([&logic] { logic.OpenBackpack(false); }));
    strike.Keep(strike.onClick.Connect([&play] { play.FloatJerk(); }));
    pullOutButton.Keep(pullOutButton.onClick.Connect([&play] { play.PullOutRod(); }));
    Hold(wobReelButton, [&play](bool on) { play.PullUpWobbler(on); });
    Hold(reelActionButton, [&play, &reelSpin](bool on) {
        play.PressReelButtonAction(on);
        reelSpin.RotateActive(on && play.ActionActive);
    });
    cut.Keep(cut.onClick.Connect([&play] { play.FLineClip(); }));
    training1.Keep(training1.onClick.Connect([&play] { play.CloseTrainingWindow(1); }));
    training2.Keep(training2.onClick.Connect([&play] { play.CloseTrainingWindow(2); }));
    detailsClose.Keep(detailsClose.onClick.Connect([&logic] { logic.OpenCloseDetailsWindow(false); }));
    brokenClose.Keep(brokenClose.onClick.Connect([&logic] { logic.OpenCloseINVBrokenWindow(false); }));

    // ---- loading panel -------------------------------------------------------------------
    Node& loading = ui.CreateChild("LoadingGame");
    loading.Fill();
    loading.AddBehaviour<Image>().color = Color{14, 26, 38, 255};
    loading.Get<Image>()->raycastTarget = true;
    auto& locPic = ui::Picture(loading, "LocationPicture", {560, 150}, {800, 450}, "");
    auto& locName = ui::Label(loading, "LocationName", {360, 620}, {1200, 80}, "", ui::size::Title, ui::color::Accent, HAlign::Center);
    locName.bold = true;
    auto& help = ui::Label(loading, "HelpText", {360, 720}, {1200, 120}, "", ui::size::Body, ui::color::Ink, HAlign::Center);
    Node& cover = loading.CreateChild("LoadingPanel");
    cover.Place({0, 0}, {0, 0}, {360, 880}, {1200, 80});
    auto& loadingText = ui::Label(cover, "LoadingText", {0, 0}, {1200, 80}, "", ui::size::Heading, ui::color::Muted, HAlign::Center);
    auto& cont = ui::MakeButton(loading, "ContinueButton", {760, 870}, {400, 120}, "");
    auto& loadingGame = loading.AddBehaviour<LoadingGame>();
    loadingGame.SCRGameLogic = &logic;
    loadingGame.HelpText = &help;
    loadingGame.LoadingText = &loadingText;
    loadingGame.LocationName = &locName;
    loadingGame.LocationPicture = &locPic;
    loadingGame.LoadingCover = &cover;
    loadingGame.ContinueButton = &cont.node();
    loadingGame.ContinueText = ui::ButtonLabel(cont.node());
    loadingGame.PlayClick = play.SCRFXSound;
    loadingGame.OBJNGUIDecoration = [](Node& parent) { return &BuildNGDecoration(parent); };
    cont.Keep(cont.onClick.Connect([&loadingGame] { loadingGame.PressButtonContinue(); }));
    logic.OBJLoadingPanel = &loading;
    rod.SetActive(false);
}

}  // namespace quillmere
