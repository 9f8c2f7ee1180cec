/*
 * Picks a slot for a timed booster and writes its id and seconds there. StartBooster changes
 * nothing when BoosterSlotFor answers -1.
 */
#include "state/BoosterSlots.h"

#include <algorithm>

namespace quillmere {

namespace {
bool Free(BoosterTimers& t, int i) { return t.IDAddition(i) == "None" || t.AdditionTime(i) <= 0; }
}  // namespace

int BoosterSlotFor(BoosterTimers& timers, const std::string& id) {
    if (id.empty() || id == "None") return -1;
    // A running booster is settled here: with 3001 seconds left it gets -1 at once and is not
    // offered a free slot.
    for (int i = 0; i < 3; ++i)
        if (!Free(timers, i) && timers.IDAddition(i) == id)
            return timers.AdditionTime(i) <= booster::ExtendBelow ? i : -1;
    for (int i = 0; i < 3; ++i)
        if (Free(timers, i)) return i;
    return -1;
}

int StartBooster(BoosterTimers& timers, const std::string& id, int seconds) {
    const int slot = BoosterSlotFor(timers, id);
    if (slot < 0) return -1;
    // A slot marked "None" may still hold a time, so a free slot counts as 0. With 3000 left,
    // adding 900 gives 3900, which is cut to 3600.
    const int before = Free(timers, slot) ? 0 : timers.AdditionTime(slot);
    timers.IDAddition(slot) = id;
    timers.AdditionTime(slot) = std::clamp(before + seconds, 0, booster::SlotSeconds);
    return slot;
}

}  // namespace quillmere
