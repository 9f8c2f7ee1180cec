/*
 * Moves the shared language index one place and then rewrites the chooser's texts and flag from
 * that same shared state.
 */
#include "menu/SetLanguageFirstStart.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// At least 1, so without tables a step either way lands on 0.
int LanguageCount() {
    const auto& tables = StaticInstance::MassiveStringsForGame;
    return tables ? std::max<int>(1, static_cast<int>(tables->LanguageImages.size())) : 1;
}
}  // namespace

void SetLanguageFirstStart::EventButtonsLeftRight(int ValueIndexLanguage) {
    const int count = LanguageCount();
    int index = StaticInstance::IndexCurentLanguage + ValueIndexLanguage;
    // With 3 languages, left from 0 gives -1 and so 2; right from 2 gives 3 and so 0.
    if (index < 0) index = count - 1;
    if (index > count - 1) index = 0;
    StaticInstance::SetCurentLanguageTexts(index);
    SetTexts();
    if (PlayClick) PlayClick();
}

void SetLanguageFirstStart::SetTexts() {
    if (HeaderText) HeaderText->SetText(Txt(text::ChooseLanguageHeader));
    if (PromptText) PromptText->SetText(Txt(text::SelectButton));
    if (LanguageText) LanguageText->SetText(Txt(text::LanguageOwnName));
    if (LanguageImage) LanguageImage->sprite = StaticInstance::GetLanguageImage();
}

}  // namespace quillmere
