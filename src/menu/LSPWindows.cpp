/*
 * Fills the two start-up windows with texts in the current language and handles the language
 * arrows and the policy link. An arrow press changes the language held in StaticInstance and then
 * rewrites the chooser from it. Storing the choice and recording the acceptance are left to LSP.
 */
#include "menu/LSPWindows.h"

#include <algorithm>

#include "common/MenuWindows.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/GameSettings.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// Never less than 1, so the wrapping below ends on index 0 even without tables.
int LanguageCount() {
    const auto& tables = StaticInstance::MassiveStringsForGame;
    return tables ? std::max<int>(1, static_cast<int>(tables->LanguageImages.size())) : 1;
}
}  // namespace

void SetLanguageFirstStart::EventButtonsLeftRight(int ValueIndexLanguage) {
    const int count = LanguageCount();
    int index = StaticInstance::IndexCurentLanguage + ValueIndexLanguage;
    // With three languages, right from 2 gives 3 and wraps to 0, and left from 0 gives -1 and
    // wraps to 2.
    if (index < 0) index = count - 1;
    if (index > count - 1) index = 0;
    StaticInstance::SetCurentLanguageTexts(index);
    // Must follow the language change, because the texts and the image are read from the current
    // language.
    SetTexts();
    if (PlayClick) PlayClick();
}

void SetLanguageFirstStart::SetTexts() {
    if (HeaderText) HeaderText->SetText(Txt(text::ChooseLanguageHeader));
    if (PromptText) PromptText->SetText(Txt(text::SelectButton));
    if (LanguageText) LanguageText->SetText(Txt(text::LanguageOwnName));
    if (LanguageImage) LanguageImage->sprite = StaticInstance::GetLanguageImage();
}

void PrivacyPolicyWindow::OnEnable() {
    if (HeaderText) HeaderText->SetText(Txt(text::AcceptPrivacyPolicyHeader));
    if (AcceptText) AcceptText->SetText(Txt(text::AcceptButton));
    if (ReadPolicyText) ReadPolicyText->SetText(Txt(text::PrivacyPolicyReadButton));
    // With no policy address to open, the accept button stands alone.
    if (BUTReadPolicy) BUTReadPolicy->node().SetActive(!GameSettings::GetText("PrivacyPolicyLink").empty());
}

void PrivacyPolicyWindow::OpenPrivacyPolicy() {
    const std::string link = GameSettings::GetText("PrivacyPolicyLink");
    if (!link.empty()) OpenLinkOrTell(link);
}

}  // namespace quillmere
