#pragma once
// Gold to silver at the game's rate: only the gold whose silver fits in the purse is taken.
#include "state/StaticInstance.h"
#include "state/DefaultAndSetGame.h"

namespace quillmere {

enum class ActionResult { Done, NotEnoughCoins, NoRoom };
struct ExchangeResult {
    ActionResult result = ActionResult::Done;
    int goldTaken = 0;
};

inline ExchangeResult ExchangeGold(int gold) {
    if (gold < 1 || StaticInstance::Ggc() < gold) return {ActionResult::NotEnoughCoins, 0};
    const int rate = DefaultAndSetGame::cer();
    const int fits = (DefaultAndSetGame::msc() - StaticInstance::Gsc()) / rate;
    const int take = std::min(gold, fits);
    if (take < 1) return {ActionResult::NoRoom, 0};
    StaticInstance::Csv(CurrencyType::GoldCoins, take, false);
    StaticInstance::Csv(CurrencyType::SilverCoins, static_cast<std::int64_t>(take) * rate, true);
    StaticInstance::SaveProfile();
    return {ActionResult::Done, take};
}

}  // namespace quillmere
