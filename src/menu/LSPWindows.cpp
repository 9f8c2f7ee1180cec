#include "menu/LSPWindows.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/StaticInstance.h"

namespace quillmere {

namespace {
int LanguageCount() {
    const auto& tables = StaticInstance::MassiveStringsForGame;
    return tables ? std::max<int>(1, static_cast<int>(tables->LanguageImages.size())) : 1;
}
}  // namespace

void SetLanguageFirstStart::EventButtonsLeftRight(int ValueIndexLanguage) {
    const int count = LanguageCount();
    int index = StaticInstance::IndexCurentLanguage + ValueIndexLanguage;
    if (index < 0) index = count - 1;
    if (index > count - 1) index = 0;
    StaticInstance::SetCurentLanguageTexts(index);
    SetTexts();
    if (PlayClick) PlayClick();
}

void SetLanguageFirstStart::SetTexts() {
    if (HeaderText) HeaderText->SetText(StaticInstance::GetlocalisedString(13));
    if (PromptText) PromptText->SetText(StaticInstance::GetlocalisedString(12));
    if (LanguageText) LanguageText->SetText(StaticInstance::GetlocalisedString(14));
    if (LanguageImage) LanguageImage->sprite = StaticInstance::GetLanguageImage();
}

void PrivacyPolicyWindow::OnEnable() {
    if (HeaderText) HeaderText->SetText(StaticInstance::GetlocalisedString(179));
    if (AcceptText) AcceptText->SetText(StaticInstance::GetlocalisedString(178));
}

}  // namespace quillmere
