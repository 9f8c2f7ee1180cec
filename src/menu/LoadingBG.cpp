/*
 * Writes the loading line in the current language, if a text is attached.
 */
#include "menu/LoadingBG.h"

#include "engine/ui/Text.h"
#include "state/Txt.h"

namespace quillmere {

void LoadingBG::WriteText() {
    if (LoadingText) LoadingText->SetText(Txt(text::LoadingLine));
}

}  // namespace quillmere
