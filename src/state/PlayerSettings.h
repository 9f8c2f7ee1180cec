#pragma once
// The player's stored settings, each declared once: preference key, field of StaticInstance,
// default (the game constant where there is one), lowest and highest stored value, and what it
// does. StaticInstance expands this list into its fields, LoadSettings, SaveSettings (in this
// order) and ResetForTests, so a new setting is one line here.
//
//   QUILLMERE_LANGUAGE(key, field, default, lowest, highest, help)  the language: clamped to the
//       languages the record carries, and a missing key sends the first start to the chooser
//   QUILLMERE_NUMBER(key, field, default, lowest, highest, help)    a whole number, clamped
//   QUILLMERE_SWITCH(key, field, default, help)                     on when stored above 0,
//       stored as 1 or 0
#include "state/DefaultAndSetGame.h"

#define QUILLMERE_PLAYER_SETTINGS(QUILLMERE_LANGUAGE, QUILLMERE_NUMBER, QUILLMERE_SWITCH)                         \
    QUILLMERE_LANGUAGE("Lng", IndexCurentLanguage, DefaultAndSetGame::LanguageIndex, 0, 1,                        \
                       "language of every text: 0 Russian, 1 English")                                            \
    QUILLMERE_NUMBER("Vbr", Vibration, DefaultAndSetGame::Vibration, 0, 1, "vibration: 0 off, 1 on")              \
    QUILLMERE_NUMBER("Ntc", Notice, DefaultAndSetGame::Notice, 0, 1, "notices that are not forced: 0 off, 1 on")  \
    QUILLMERE_NUMBER("Bsd", ButtonsSound, DefaultAndSetGame::ButtonsSound, 0, 100,                                \
                     "volume of the interface sounds, per cent")                                                  \
    QUILLMERE_NUMBER("Sfx", SoundFX, DefaultAndSetGame::SoundFX, 0, 100, "volume of the sound effects, per cent") \
    QUILLMERE_NUMBER("Nsd", NatureSound, DefaultAndSetGame::NatureSound, 0, 100,                                  \
                     "volume of the fishing scene's nature sounds, per cent")                                     \
    QUILLMERE_NUMBER("Msc", Music, DefaultAndSetGame::Music, 0, 100, "volume of the menu music, per cent")        \
    QUILLMERE_SWITCH("Fat", ShowFishFatigueScale, true, "fish-strength scale shown from the strike on")           \
    QUILLMERE_SWITCH("Pot", ShowPullOutScale, true, "pull-out scale (shown by the settings screen only)")         \
    QUILLMERE_SWITCH("Sfl", ShowSubFloat, true, "float picture panel during a float cast")                        \
    QUILLMERE_NUMBER("Och", OpasityChatValue, DefaultAndSetGame::OpasityChat, 10, 100,                            \
                     "opacity of the chat background in the fishing scene")                                       \
    QUILLMERE_SWITCH("Sfc", ShowFishInChat, true, "show-fish-in-chat switch (shown by the settings screen only)") \
    QUILLMERE_SWITCH("Fsc", FullScreen, false, "desktop: 1 the whole screen, 0 a window")                         \
    QUILLMERE_NUMBER("Tsz", TextSize, 100, 100, 150, "size of every text, per cent: 100, 125 or 150")             \
    QUILLMERE_SWITCH("Cbl", ColourSafeBars, false,                                                                \
                     "the three strain bars also told apart by a pattern, not by colour alone")
