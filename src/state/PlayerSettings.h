#pragma once
// The player's stored settings, each declared once, one row each: preference key, field of
// StaticInstance, default (the game constant where there is one), lowest and highest value, the
// step of its buttons, how the settings screen shows it, its page there, its label (a text
// name) and its operation (the name of its controls). StaticInstance expands the rows into its
// fields, LoadSettings and SaveSettings (in this order) and the test reset; the settings screen
// builds its rows, their clamping, stepping and value texts from PlayerSettingRows(). So a new
// setting is one row here (and its label text).
//
//   QUILLMERE_LANGUAGE  the language: clamped to the languages the record carries, stepped with
//       wrapping, and a missing key sends the first start to the chooser
//   QUILLMERE_NUMBER    a whole number, clamped to lowest .. highest
//   QUILLMERE_SWITCH    on when stored above 0, stored as 1 or 0 (lowest 0, highest 1)
//
// Kinds: Language (previous / its own name and flag / next), Switch (a button reading yes or
// no), Volume (less / "N%", or no at 0 / more), Percent (less / "N%" / more).
#include <vector>

#include "state/DefaultAndSetGame.h"

namespace quillmere {

// The pages of the settings screen.
enum class SettingsTypeEnum { Main = 0, Sound = 1, Credits = 2, Chat = 3 };
enum class SettingKind { Language, Switch, Volume, Percent };

// clang-format off
#define QUILLMERE_PLAYER_SETTINGS(QUILLMERE_LANGUAGE, QUILLMERE_NUMBER, QUILLMERE_SWITCH)                         \
  /*                 key    field                 default                          low  high step kind      page   label                    operation */ \
  QUILLMERE_LANGUAGE("Lng", IndexCurentLanguage,  DefaultAndSetGame::LanguageIndex, 0,   1,  1,  Language, Main,  LanguageLabel,           "SelectLanguageButtons") \
  QUILLMERE_NUMBER(  "Vbr", Vibration,            DefaultAndSetGame::Vibration,     0,   1,  1,  Switch,   Main,  VibrationLabel,          "VibrationButtons")      \
  QUILLMERE_NUMBER(  "Ntc", Notice,               DefaultAndSetGame::Notice,        0,   1,  1,  Switch,   Main,  NotificationsLabel,      "NoticeButtons")         \
  QUILLMERE_NUMBER(  "Bsd", ButtonsSound,         DefaultAndSetGame::ButtonsSound,  0, 100, 10,  Volume,   Sound, InterfaceSoundsLabel,    "SoundUIButtons")        \
  QUILLMERE_NUMBER(  "Sfx", SoundFX,              DefaultAndSetGame::SoundFX,       0, 100, 10,  Volume,   Sound, SoundEffectsLabel,       "SoundFXButtons")        \
  QUILLMERE_NUMBER(  "Nsd", NatureSound,          DefaultAndSetGame::NatureSound,   0, 100, 10,  Volume,   Sound, NatureSoundsLabel,       "NatureSoundButtuns")    \
  QUILLMERE_NUMBER(  "Msc", Music,                DefaultAndSetGame::Music,         0, 100, 10,  Volume,   Sound, MusicLabel,              "MusicButtons")          \
  QUILLMERE_SWITCH(  "Fat", ShowFishFatigueScale, true,                             0,   1,  1,  Switch,   Main,  FishStrengthBarLabel,    "FishFatigueScale")      \
  QUILLMERE_SWITCH(  "Pot", ShowPullOutScale,     true,                             0,   1,  1,  Switch,   Main,  ReelInProgressBarLabel,  "PullOutScale")          \
  QUILLMERE_SWITCH(  "Sfl", ShowSubFloat,         true,                             0,   1,  1,  Switch,   Main,  FloatCloseUpLabel,       "SubFloat")              \
  QUILLMERE_NUMBER(  "Och", OpasityChatValue,     DefaultAndSetGame::OpasityChat,  10, 100, 10,  Volume,   Chat,  ChatBackgroundLabel,     "SetOpasityChat")        \
  QUILLMERE_SWITCH(  "Sfc", ShowFishInChat,       true,                             0,   1,  1,  Switch,   Chat,  ShareCatchesInChatLabel, "SetFishInChat")         \
  /* The desktop's own: the whole screen or a window; every text's size; the strain bars also */ \
  /* told apart by a pattern, not by colour alone. */                                           \
  QUILLMERE_SWITCH(  "Fsc", FullScreen,           false,                            0,   1,  1,  Switch,   Main,  FullScreenLabel,         "FullScreenButtons")     \
  QUILLMERE_NUMBER(  "Tsz", TextSize,             100,                            100, 150, 25,  Percent,  Main,  TextSizeLabel,           "TextSizeButtons")       \
  QUILLMERE_SWITCH(  "Cbl", ColourSafeBars,       false,                            0,   1,  1,  Switch,   Main,  ColourSafeBarsLabel,     "ColourSafeBars")
// clang-format on

// One row of the table, as the settings screen reads it.
struct PlayerSetting {
    const char* key;
    const char* operation;
    SettingKind kind;
    SettingsTypeEnum page;
    int label;  // text number
    int lowest, highest, step;
    int* number = nullptr;  // the field of a language or number
    bool* flag = nullptr;   // the field of a switch

    int Value() const;
    // Sets the value (clamped to lowest .. highest; a switch is on above 0).
    void Set(int value) const;
    // The value `delta` away from `from`: clamped for numbers, wrapped round `count` values for
    // the language, flipped for a switch (whatever the delta).
    int MovedFrom(int from, int delta, int count = 0) const;
    int Moved(int delta, int count = 0) const { return MovedFrom(Value(), delta, count); }
};

// Every row, in the table's order.
const std::vector<PlayerSetting>& PlayerSettingRows();
// The row of `key`, or nullptr.
const PlayerSetting* FindPlayerSetting(const char* key);

}  // namespace quillmere
