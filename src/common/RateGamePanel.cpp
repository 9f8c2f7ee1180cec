/*
 * Decides from one stored counter whether to ask for a rating, and turns each of the three answers
 * into a new value of that counter before hiding the panel.
 */
#include "common/RateGamePanel.h"

#include "common/OpenLink.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "state/GameSettings.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
constexpr const char* kRateKey = "OpenAppForShowRate";
}  // namespace

bool RateGamePanel::ShouldAsk() {
    auto& prefs = Platform::GetPreferences();
    if (!prefs.HasKey(kRateKey)) return false;
    const int v = prefs.GetInt(kRateKey);
    // 4 gives false, 5 and 998 give true; NeverAgain, 999999, lies above the range and so ends the
    // asking.
    return v >= 5 && v <= 998;
}

void RateGamePanel::OnEnable() {
    if (TXTQuestion) TXTQuestion->SetText(Txt(text::RateGameQuestion));
    if (TXTNo) TXTNo->SetText(Txt(text::NoThanksButton));
    if (TXTLater) TXTLater->SetText(Txt(text::LaterButton));
    if (TXTRate) TXTRate->SetText(Txt(text::RateButton));
}

void RateGamePanel::NotRateButton() {
    Platform::GetPreferences().SetInt(kRateKey, NeverAgain);
    node().SetActive(false);
}

void RateGamePanel::LaterRateButton() {
    // From 0 the counter must reach 5 again before ShouldAsk returns true.
    Platform::GetPreferences().SetInt(kRateKey, 0);
    node().SetActive(false);
}

void RateGamePanel::GoRateButton() {
    Platform::GetPreferences().SetInt(kRateKey, NeverAgain);
    OpenLinkOrTell(GameSettings::GetText("StoreLink"));
    node().SetActive(false);
}

}  // namespace quillmere
