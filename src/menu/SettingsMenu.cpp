#include "menu/SettingsMenu.h"

#include <algorithm>

#include "common/PageTabs.h"
#include "common/SCRSoundFX.h"
#include "common/UISoundsPlay.h"
#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/MenuLogicScript.h"
#include "menu/MenuMusicControl.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
using SI = StaticInstance;
void Put(Text* t, const std::string& s) {
    if (t) t->SetText(s);
}
int LanguageCount() { return std::max(1, static_cast<int>(SI::LanguageImages.size())); }
}  // namespace

std::string SettingsMenu::ValueText(const PlayerSetting& setting) {
    const int value = setting.Value();
    switch (setting.kind) {
        case SettingKind::Language: return Txt(text::LanguageOwnName);
        case SettingKind::Switch: return Txt(value > 0 ? text::Yes : text::No);
        case SettingKind::Volume: return value <= 0 ? Txt(text::No) : std::to_string(value) + "%";
        case SettingKind::Percent: return std::to_string(value) + "%";
    }
    return "";
}

void SettingsMenu::ApplyDisplay(App* app) {
    const PlayerSetting* size = FindPlayerSetting("Tsz");
    const int percent = size ? std::clamp(SI::TextSize, size->lowest, size->highest) : 100;
    Text::Scale = static_cast<float>(percent) / 100.0f;
    if (app) app->backend().SetFullScreen(SI::FullScreen);
}

// Gives null if the scene, the named UI node or the behaviour on it is absent, so callers test the
// result. The template is defined in this source file, so it can be used only here.
template <typename Player>
Player* SettingsMenu::Find(const char* name) const {
    Scene* s = node().scene();
    Node* n = s ? s->ui().FindChild(name) : nullptr;
    return n ? n->Get<Player>() : nullptr;
}

void SettingsMenu::OnEnable() {
    // Building the menu shows every screen for a moment: only the player's opening counts.
    shown_ = MenuLogic && MenuLogic->OpenedSubMenu == static_cast<int>(SubMenuEnums::Settings);
    if (!shown_) return;
    CurentLanguageIndex = SI::IndexCurentLanguage;
    // The open page is remembered between visits. If it was the chat and the language has since
    // changed, the first page is chosen before the buttons and panels are set from it.
    if (CurentLanguageIndex != 0 && OpenedSettingsSubMenu == static_cast<int>(SettingsTypeEnum::Chat))
        OpenedSettingsSubMenu = 0;
    WriteTexts();
    SetPageButtons();
    OpenPage();
    if (MenuLogic) MenuLogic->SetNameSubMenu();
}

void SettingsMenu::OnDisable() {
    // Hiding the screen while the menu is being built must not write the settings, hence the test.
    if (shown_) SI::SaveSettings();
    shown_ = false;
}

void SettingsMenu::WriteTexts() {
    Put(LanguageText, Txt(text::LanguageOwnName));
    if (LanguageImage) LanguageImage->sprite = SI::GetLanguageImage();
    const auto& table = PlayerSettingRows();
    for (size_t i = 0; i < table.size() && i < Values.size(); ++i) Put(Values[i], ValueText(table[i]));
    Put(BlockListEmpty, Txt(text::BlockListEmpty));
    if (OBJChatSettingsButton) OBJChatSettingsButton->SetActive(SI::IndexCurentLanguage == 0);
}

void SettingsMenu::SetPageButtons() {
    PageTabs::Select(ButtonsSettingsMenu, ActiveImagesSETMenu, OpenedSettingsSubMenu);
}

void SettingsMenu::OpenPage() {
    for (int i = 0; i < 4; ++i)
        if (Panels[i]) Panels[i]->SetActive(i == OpenedSettingsSubMenu);
    if (OpenedSettingsSubMenu != static_cast<int>(SettingsTypeEnum::Chat) || !ScrollBox || !BlockListEmpty) return;
    // The block list is filled afresh each time: the names the chat client holds now. The
    // filler's own list node stays (it rebuilds its entries itself).
    for (auto& child : ScrollBox->children())
        if (child.get() != &BlockListEmpty->node() && child->name() != BlockListNamesNode) child->Destroy();
    // Shown before the filler runs, so that the filler only has to hide it when there are names.
    BlockListEmpty->node().SetActive(true);
    if (FillBlockList) FillBlockList(*this, *ScrollBox, *BlockListEmpty);
}

void SettingsMenu::BlockListChanged(bool nowEmpty) {
    if (BlockListEmpty) BlockListEmpty->node().SetActive(nowEmpty);
}

void SettingsMenu::SetSubMenu(int indexsubmenu) {
    // The index is used on arrays of four, so anything outside 0 to 3 is ignored and the current
    // page stays.
    if (indexsubmenu < 0 || indexsubmenu > 3) return;
    if (indexsubmenu == static_cast<int>(SettingsTypeEnum::Chat) && SI::IndexCurentLanguage != 0) return;
    // Must be set first: SetPageButtons and OpenPage both read it.
    OpenedSettingsSubMenu = indexsubmenu;
    SetPageButtons();
    OpenPage();
    if (MenuLogic) MenuLogic->SetNameSubMenu();
}

void SettingsMenu::Changed() {
    // Written at once: the preference file is replaced atomically, so a quit or a crash after
    // this line keeps the change.
    SI::SaveSettings();
    WriteTexts();
}

void SettingsMenu::Change(const PlayerSetting& setting, int addvalue) {
    // The language steps from the one being chosen, which the screen keeps.
    if (setting.kind == SettingKind::Language)
        return ChangeLanguage(setting.MovedFrom(CurentLanguageIndex, addvalue, LanguageCount()));
    setting.Set(setting.Moved(addvalue));
    Acted(setting);
    Changed();
}

void SettingsMenu::ChangeKey(const char* key, int addvalue) {
    if (const PlayerSetting* s = FindPlayerSetting(key)) Change(*s, addvalue);
}

void SettingsMenu::ChangeLanguage(int index) {
    CurentLanguageIndex = index;
    SI::SetCurentLanguageTexts(index);
    if (index != 0 && OpenedSettingsSubMenu == static_cast<int>(SettingsTypeEnum::Chat)) SetSubMenu(0);
    // Every caption of the menu (this screen's labels among them), the title and the chat entry.
    if (MenuLogic) MenuLogic->RefreshTexts();
    Changed();
}

void SettingsMenu::Sample(const std::string& clip, int volume) {
    // The percentage becomes a gain, so 40 plays at 0.4. At volume 0 nothing is played.
    if (ASComponent && volume > 0) ASComponent->PlayOneShot(clip, static_cast<float>(volume) / 100.0f);
}

// What a change does on the running game beyond the value itself: a sample of the vibration,
// the notices and the sounds, the display.
void SettingsMenu::Acted(const PlayerSetting& setting) {
    const std::string key = setting.key;
    if (key == "Vbr" && SI::Vibration > 0) {
        SI::PlayVibration();
    } else if (key == "Ntc" && SI::Notice > 0) {
        if (SI::SCRNoticeCreate)
            SI::SCRNoticeCreate->CreateNotice("ui/settings", Color::White(), Txt(text::NotificationsOnNotice), true,
                                              false);
    } else if (key == "Fsc" || key == "Tsz") {
        ApplyDisplay(app());
    } else if (key == "Bsd") {
        if (auto* ui = Find<UISoundsPlay>("UISoundControl")) ui->SetVolumeValue();
        Sample(UISound, SI::ButtonsSound);
    } else if (key == "Sfx") {
        Sample(FXSound, SI::SoundFX);
        if (auto* fx = Find<SCRSoundFX>("SoundFX")) fx->SetVolumeValue();
    } else if (key == "Nsd") {
        Sample(NatureSound, SI::NatureSound);  // the fishing scene reads the value when it starts
    } else if (key == "Msc") {
        if (auto* music = Find<MenuMusicControl>("MenuMusic")) music->PlayAndSetVolumeMusic();
    }
}

// The screen's operations, one per control, by the names its controls carry.
void SettingsMenu::SelectLanguageButtons(int ValueIndexLanguage) { ChangeKey("Lng", ValueIndexLanguage); }
void SettingsMenu::VibrationButtons() { ChangeKey("Vbr", 0); }
void SettingsMenu::NoticeButtons() { ChangeKey("Ntc", 0); }
void SettingsMenu::FishFatigueScale() { ChangeKey("Fat", 0); }
void SettingsMenu::PullOutScale() { ChangeKey("Pot", 0); }
void SettingsMenu::SubFloat() { ChangeKey("Sfl", 0); }
void SettingsMenu::SetFishInChat() { ChangeKey("Sfc", 0); }
void SettingsMenu::ColourSafeBars() { ChangeKey("Cbl", 0); }
void SettingsMenu::FullScreenButtons() { ChangeKey("Fsc", 0); }
void SettingsMenu::TextSizeButtons(int addvalue) { ChangeKey("Tsz", addvalue); }
void SettingsMenu::SoundUIButtons(int step) { ChangeKey("Bsd", step); }
void SettingsMenu::SoundFXButtons(int step) { ChangeKey("Sfx", step); }
void SettingsMenu::NatureSoundButtuns(int step) { ChangeKey("Nsd", step); }
void SettingsMenu::MusicButtons(int step) { ChangeKey("Msc", step); }
void SettingsMenu::SetOpasityChat(int step) { ChangeKey("Och", step); }

}  // namespace quillmere
