#pragma once
// Which of the three booster slots of a visit a timed booster goes into. A booster that runs
// already is extended in its own slot while at most 3000 of its seconds remain; otherwise it
// takes a free slot; it never takes over a slot that another booster's time runs in, so one
// booster never sits in two slots and no running time is wiped.
#include <string>

#include "state/BoosterTimers.h"

namespace quillmere {

namespace booster {
inline constexpr int SlotSeconds = 3600;  // a slot holds at most an hour
inline constexpr int ExtendBelow = 3000;  // extending needs at most this many seconds left
}  // namespace booster

// The slot (0..2) the booster `id` would go into now, or -1 when it cannot start.
int BoosterSlotFor(BoosterTimers& timers, const std::string& id);

// Starts or extends `id` by `seconds` (at most to a full slot). Returns the slot, or -1 when
// nothing was started.
int StartBooster(BoosterTimers& timers, const std::string& id, int seconds);

}  // namespace quillmere
