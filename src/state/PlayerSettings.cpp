/*
 * Turns the settings macro into a run-time table and gives its rows generic reading, writing and
 * stepping. A row owns no value: it points at the live field in StaticInstance, so Value and Set
 * act directly on the state the rest of the game reads. MovedFrom computes a candidate without
 * storing it; the step takes effect once the result is passed to Set.
 */
#include "state/PlayerSettings.h"

#include <algorithm>
#include <cstring>

#include "state/StaticInstance.h"
#include "state/TextNames.h"

namespace quillmere {

const std::vector<PlayerSetting>& PlayerSettingRows() {
    // Built on the first call. The field pointers stay good for the whole process because Fields
    // is a static object that the test reset assigns into rather than replaces.
    static const std::vector<PlayerSetting> rows = {
#define QUILLMERE_NUMBER_ROW(key, field, def, lo, hi, step, kind, page, label, operation) \
    {key,                                                                                 \
     operation,                                                                           \
     SettingKind::kind,                                                                   \
     SettingsTypeEnum::page,                                                              \
     text::label,                                                                         \
     lo,                                                                                  \
     hi,                                                                                  \
     step,                                                                                \
     &StaticInstance::Fields.field,                                                       \
     nullptr},
#define QUILLMERE_SWITCH_ROW(key, field, def, lo, hi, step, kind, page, label, operation) \
    {key, operation, SettingKind::kind, SettingsTypeEnum::page,       text::label, lo,    \
     hi,  step,      nullptr,           &StaticInstance::Fields.field},
        QUILLMERE_PLAYER_SETTINGS(QUILLMERE_NUMBER_ROW, QUILLMERE_NUMBER_ROW, QUILLMERE_SWITCH_ROW)
#undef QUILLMERE_NUMBER_ROW
#undef QUILLMERE_SWITCH_ROW
    };
    return rows;
}

const PlayerSetting* FindPlayerSetting(const char* key) {
    for (const auto& s : PlayerSettingRows())
        if (std::strcmp(s.key, key) == 0) return &s;
    return nullptr;
}

int PlayerSetting::Value() const {
    if (flag) return *flag ? 1 : 0;
    return number ? *number : 0;
}

void PlayerSetting::Set(int value) const {
    if (flag) *flag = value > 0;
    else if (number) *number = std::clamp(value, lowest, highest);
}

int PlayerSetting::MovedFrom(int now, int delta, int count) const {
    // Some switches are int fields with no flag pointer (Vibration, for one), so the kind is
    // tested as well.
    if (flag || kind == SettingKind::Switch) return now > 0 ? 0 : 1;
    if (kind == SettingKind::Language) {
        // Without a count the language has a single value, 0. With two, stepping on from 1 gives
        // next = 2, past n - 1, and returns 0.
        const int n = std::max(1, count);
        const int next = now + delta;
        if (next < 0) return n - 1;
        return next > n - 1 ? 0 : next;
    }
    return std::clamp(now + delta, lowest, highest);
}

}  // namespace quillmere
