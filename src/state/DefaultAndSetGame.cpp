#include "state/DefaultAndSetGame.h"

namespace quillmere {

// The balance ceiling matches the ceiling of every price sum in the game (sell and repair
// prices stop at 9 999 999), and is far above the dearest good (99 000 silver for the seventh
// cage). A new player gets enough silver for the first paid trip (190) and a good stock of the
// cheapest baits and hooks (8 to 32 silver each), but not for the first better rod (2 500),
// which is earned by fishing; the gold buys one Blood booster (5) or a Horseshoe (3) to try.
namespace {
constexpr int kMaxBalance = 9999999;
constexpr int kStartSilver = 1000;
constexpr int kStartGold = 5;
}  // namespace

int DefaultAndSetGame::msc() { return kMaxBalance; }
int DefaultAndSetGame::mgc() { return kMaxBalance; }
int DefaultAndSetGame::gdsc() { return kStartSilver; }
int DefaultAndSetGame::gdgc() { return kStartGold; }

Color DefaultAndSetGame::GetMoneyIconColor(CurrencyType monytype) {
    if (monytype == CurrencyType::GoldCoins) return GoldColor;
    return Color{255, 255, 255, 255};
}

void DefaultAndSetGame::ResetForTests() {}

}  // namespace quillmere
