#include "menu/SettingsMenu.h"

#include <algorithm>

#include "common/SoundPlayers.h"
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
std::string OnOff(bool on) { return Txt(on ? text::Yes : text::No); }
void Put(Text* t, const std::string& s) {
    if (t) t->SetText(s);
}
}  // namespace

std::string SettingsMenu::VolumeText(int value) { return value <= 0 ? Txt(text::No) : std::to_string(value) + "%"; }

void SettingsMenu::ApplyDisplay(App* app) {
    Text::Scale = static_cast<float>(std::clamp(SI::TextSize, 100, 150)) / 100.0f;
    if (app) app->backend().SetFullScreen(SI::FullScreen);
}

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
    if (CurentLanguageIndex != 0 && OpenedSettingsSubMenu == static_cast<int>(SettingsTypeEnum::Chat))
        OpenedSettingsSubMenu = 0;
    WriteTexts();
    SetPageButtons();
    OpenPage();
    if (MenuLogic) MenuLogic->SetNameSubMenu();
}

void SettingsMenu::OnDisable() {
    if (shown_) SI::SaveSettings();
    shown_ = false;
}

void SettingsMenu::WriteTexts() {
    Put(LanguageText, Txt(text::LanguageOwnName));
    if (LanguageImage) LanguageImage->sprite = SI::GetLanguageImage();
    Put(VibrationValue, OnOff(SI::Vibration > 0));
    Put(NoticeValue, OnOff(SI::Notice > 0));
    Put(FishFatigueValue, OnOff(SI::ShowFishFatigueScale));
    Put(PullOutValue, OnOff(SI::ShowPullOutScale));
    Put(SubFloatValue, OnOff(SI::ShowSubFloat));
    Put(FullScreenValue, OnOff(SI::FullScreen));
    Put(TextSizeValue, std::to_string(SI::TextSize) + "%");
    Put(ColourSafeValue, OnOff(SI::ColourSafeBars));
    Put(SoundUIValue, VolumeText(SI::ButtonsSound));
    Put(SoundFXValue, VolumeText(SI::SoundFX));
    Put(NatureSoundValue, VolumeText(SI::NatureSound));
    Put(MusicValue, VolumeText(SI::Music));
    Put(OpasityChatValue, VolumeText(SI::OpasityChatValue));
    Put(FishInChatValue, OnOff(SI::ShowFishInChat));
    Put(BlockListEmpty, Txt(text::BlockListEmpty));
    if (OBJChatSettingsButton) OBJChatSettingsButton->SetActive(SI::IndexCurentLanguage == 0);
}

void SettingsMenu::SetPageButtons() {
    for (int i = 0; i < 4; ++i) {
        if (ActiveImagesSETMenu[i]) ActiveImagesSETMenu[i]->SetActive(i == OpenedSettingsSubMenu);
        if (ButtonsSettingsMenu[i]) ButtonsSettingsMenu[i]->SetInteractable(i != OpenedSettingsSubMenu);
    }
}

void SettingsMenu::OpenPage() {
    for (int i = 0; i < 4; ++i)
        if (Panels[i]) Panels[i]->SetActive(i == OpenedSettingsSubMenu);
    if (OpenedSettingsSubMenu != static_cast<int>(SettingsTypeEnum::Chat) || !ScrollBox || !BlockListEmpty) return;
    // The block list is filled afresh each time: the names the chat client holds now. The
    // filler's own list node stays (it rebuilds its entries itself).
    for (auto& child : ScrollBox->children())
        if (child.get() != &BlockListEmpty->node() && child->name() != BlockListNamesNode) child->Destroy();
    BlockListEmpty->node().SetActive(true);
    if (FillBlockList) FillBlockList(*this, *ScrollBox, *BlockListEmpty);
}

void SettingsMenu::BlockListChanged(bool nowEmpty) {
    if (BlockListEmpty) BlockListEmpty->node().SetActive(nowEmpty);
}

void SettingsMenu::SetSubMenu(int indexsubmenu) {
    if (indexsubmenu < 0 || indexsubmenu > 3) return;
    if (indexsubmenu == static_cast<int>(SettingsTypeEnum::Chat) && SI::IndexCurentLanguage != 0) return;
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

void SettingsMenu::SelectLanguageButtons(int ValueIndexLanguage) {
    const int count = std::max(1, static_cast<int>(SI::LanguageImages.size()));
    int index = CurentLanguageIndex + ValueIndexLanguage;
    if (index < 0) index = count - 1;
    if (index > count - 1) index = 0;
    CurentLanguageIndex = index;
    SI::SetCurentLanguageTexts(index);
    if (index != 0 && OpenedSettingsSubMenu == static_cast<int>(SettingsTypeEnum::Chat)) SetSubMenu(0);
    // Every caption of the menu (this screen's labels among them), the title and the chat entry.
    if (MenuLogic) MenuLogic->RefreshTexts();
    Changed();
}

void SettingsMenu::VibrationButtons() {
    if (SI::Vibration > 0) {
        SI::Vibration = 0;
    } else {
        SI::Vibration = 1;
        SI::PlayVibration();  // a sample
    }
    Changed();
}

void SettingsMenu::NoticeButtons() {
    if (SI::Notice > 0) {
        SI::Notice = 0;
    } else {
        SI::Notice = 1;
        if (SI::SCRNoticeCreate)
            SI::SCRNoticeCreate->CreateNotice("ui/settings", Color::White(), Txt(text::NotificationsOnNotice), true,
                                              false);
    }
    Changed();
}

void SettingsMenu::FishFatigueScale() {
    SI::ShowFishFatigueScale = !SI::ShowFishFatigueScale;
    Changed();
}
void SettingsMenu::PullOutScale() {
    SI::ShowPullOutScale = !SI::ShowPullOutScale;
    Changed();
}
void SettingsMenu::SubFloat() {
    SI::ShowSubFloat = !SI::ShowSubFloat;
    Changed();
}
void SettingsMenu::SetFishInChat() {
    SI::ShowFishInChat = !SI::ShowFishInChat;
    Changed();
}
void SettingsMenu::ColourSafeBars() {
    SI::ColourSafeBars = !SI::ColourSafeBars;
    Changed();
}

void SettingsMenu::FullScreenButtons() {
    SI::FullScreen = !SI::FullScreen;
    ApplyDisplay(app());
    Changed();
}

void SettingsMenu::TextSizeButtons(int addvalue) {
    SI::TextSize = std::clamp(SI::TextSize + addvalue, 100, 150);
    ApplyDisplay(app());
    Changed();
}

void SettingsMenu::Sample(const std::string& clip, int volume) {
    if (ASComponent && volume > 0) ASComponent->PlayOneShot(clip, static_cast<float>(volume) / 100.0f);
}

void SettingsMenu::SoundUIButtons(int step) {
    SI::ButtonsSound = std::clamp(SI::ButtonsSound + step, 0, 100);
    if (auto* ui = Find<UISoundsPlay>("UISoundControl")) ui->SetVolumeValue();
    Sample(UISound, SI::ButtonsSound);
    Changed();
}

void SettingsMenu::SoundFXButtons(int step) {
    SI::SoundFX = std::clamp(SI::SoundFX + step, 0, 100);
    Sample(FXSound, SI::SoundFX);
    if (auto* fx = Find<SCRSoundFX>("SoundFX")) fx->SetVolumeValue();
    Changed();
}

void SettingsMenu::NatureSoundButtuns(int step) {
    SI::NatureSound = std::clamp(SI::NatureSound + step, 0, 100);
    Sample(NatureSound, SI::NatureSound);  // the fishing scene reads the value when it starts
    Changed();
}

void SettingsMenu::MusicButtons(int step) {
    SI::Music = std::clamp(SI::Music + step, 0, 100);
    if (auto* music = Find<MenuMusicControl>("MenuMusic")) music->PlayAndSetVolumeMusic();
    Changed();
}

void SettingsMenu::SetOpasityChat(int step) {
    SI::OpasityChatValue = std::clamp(SI::OpasityChatValue + step, 10, 100);
    Changed();
}

}  // namespace quillmere
