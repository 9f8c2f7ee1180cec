#pragma once
// The settings screen: four pages (general, sound, credits, chat), every change acting on the
// running game at once and written to the preference store at once (a quit from the exit
// question or a crash keeps it), and the whole set written again when the screen is left.
// The chat page exists only in the first language, like the chat itself.
#include <array>
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class AudioSource;
class Button;
class Image;
class MenuLogicScript;
class Text;

enum class SettingsTypeEnum { Main = 0, Sound = 1, Credits = 2, Chat = 3 };

struct SettingsMenuNodes {
    std::array<Node*, 4> Panels{};  // OBJMainPanel, OBJSoundPanel, OBJCreditsPanel, OBJChatPanel
    std::array<Button*, 4> ButtonsSettingsMenu{};
    std::array<Node*, 4> ActiveImagesSETMenu{};
    Node* OBJChatSettingsButton = nullptr;
    Image* LanguageImage = nullptr;
    Text* LanguageText = nullptr;
    // The value text of each control, by its operation's name.
    Text* VibrationValue = nullptr;
    Text* NoticeValue = nullptr;
    Text* FishFatigueValue = nullptr;
    Text* PullOutValue = nullptr;
    Text* SubFloatValue = nullptr;
    Text* FullScreenValue = nullptr;
    Text* TextSizeValue = nullptr;
    Text* ColourSafeValue = nullptr;
    Text* SoundUIValue = nullptr;
    Text* SoundFXValue = nullptr;
    Text* NatureSoundValue = nullptr;
    Text* MusicValue = nullptr;
    Text* OpasityChatValue = nullptr;
    Text* FishInChatValue = nullptr;
    Node* ScrollBox = nullptr;           // where the block list goes
    Text* BlockListEmpty = nullptr;      // text 267 while the list is empty
    AudioSource* ASComponent = nullptr;  // plays the samples
};

class SettingsMenu : public Behaviour, public SettingsMenuNodes {
public:
    void Bind(const SettingsMenuNodes& nodes) { static_cast<SettingsMenuNodes&>(*this) = nodes; }

    int OpenedSettingsSubMenu = 0;
    int CurentLanguageIndex = 0;
    int AddValue = 10;      // step of the volume and opacity buttons
    int TextSizeStep = 25;  // 100, 125, 150 per cent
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

    // Writes every label and value text (after a language change too).
    void WriteTexts();
    // The value text of a volume: "N%", or text 1 at 0.
    static std::string VolumeText(int value);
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
    void Sample(const std::string& clip, int volume);
    template <typename Player>
    Player* Find(const char* name) const;
};

// Builds the screen into its container and answers its controller.
SettingsMenu& BuildSettingsPages(Node& container, MenuLogicScript& menu);

}  // namespace quillmere
