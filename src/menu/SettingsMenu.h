#pragma once
// The settings screen: four pages (general, sound, credits, chat), every change acting on the
// running game at once and written to the preference store at once (a quit from the exit
// question or a crash keeps it), and the whole set written again when the screen is left.
// The chat page exists only in the first language, like the chat itself.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "state/PlayerSettings.h"

namespace quillmere {

class AudioSource;
class Button;
class Image;
class MenuLogicScript;
class Text;

struct SettingsMenuNodes {
    std::array<Node*, 4> Panels{};  // OBJMainPanel, OBJSoundPanel, OBJCreditsPanel, OBJChatPanel
    std::array<Button*, 4> ButtonsSettingsMenu{};
    std::array<Node*, 4> ActiveImagesSETMenu{};
    Node* OBJChatSettingsButton = nullptr;
    Image* LanguageImage = nullptr;
    Text* LanguageText = nullptr;
    // The value text of each setting, by its row of PlayerSettingRows() (the language's is
    // LanguageText; a switch's is its button's caption).
    std::vector<Text*> Values;
    Node* ScrollBox = nullptr;           // where the block list goes
    Text* BlockListEmpty = nullptr;      // text 267 while the list is empty
    AudioSource* ASComponent = nullptr;  // plays the samples
};

class SettingsMenu : public Behaviour, public SettingsMenuNodes {
public:
    void Bind(const SettingsMenuNodes& nodes) { static_cast<SettingsMenuNodes&>(*this) = nodes; }
    // Builds the screen into its container (SettingsMenuView.cpp) and answers its controller.
    static SettingsMenu& Build(Node& container, MenuLogicScript& menu);

    int OpenedSettingsSubMenu = 0;
    int CurentLanguageIndex = 0;
    MenuLogicScript* MenuLogic = nullptr;
    std::string UISound = "sounds/click", FXSound = "sounds/coins", NatureSound = "sounds/amb_lake_day";

    // The chat page's block list: filled each time the chat page opens (the chat client's
    // entries go under `list`; `empty` shows text 267 while there are none). Unset, the list
    // reads as empty.
    std::function<void(SettingsMenu& menu, Node& list, Text& empty)> FillBlockList;
    // The node of `list` that FillBlockList keeps its entries in; opening the page leaves it.
    static constexpr const char* BlockListNamesNode = "BlockListNames";

    void SetSubMenu(int indexsubmenu);
    int GetSetSubMenuEnum() const { return OpenedSettingsSubMenu; }
    void SelectLanguageButtons(int ValueIndexLanguage);
    void VibrationButtons();
    void NoticeButtons();
    void FishFatigueScale();
    void PullOutScale();
    void SubFloat();
    void SetFishInChat();
    void FullScreenButtons();
    void TextSizeButtons(int addvalue);
    void ColourSafeBars();
    void SoundUIButtons(int AddValue);
    void SoundFXButtons(int AddValue);
    void NatureSoundButtuns(int AddValue);
    void MusicButtons(int AddValue);
    void SetOpasityChat(int addvalue);
    // After a name left the block list: with none left the list reads text 267 again.
    void BlockListChanged(bool nowEmpty);

    // The control of a row: a switch flips, a number moves by `addvalue` (clamped), the
    // language by `addvalue` places (wrapping); then the change acts on the running game and is
    // written at once.
    void Change(const PlayerSetting& setting, int addvalue);

    // Writes every label and value text (after a language change too).
    void WriteTexts();
    // A row's value text: yes / no for a switch, "N%" for a percentage, and for a volume "N%"
    // or text 1 at 0.
    static std::string ValueText(const PlayerSetting& setting);
    // The display settings (window or full screen, text size) on the running game.
    static void ApplyDisplay(App* app);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool shown_ = false;
    void OpenPage();
    void SetPageButtons();
    void Changed();
    void ChangeKey(const char* key, int addvalue);
    void ChangeLanguage(int index);
    void Acted(const PlayerSetting& setting);
    void Sample(const std::string& clip, int volume);
    template <typename Player>
    Player* Find(const char* name) const;
};

}  // namespace quillmere
