#include "menu/PrivacyPolicyWindow.h"

#include "engine/ui/Text.h"
#include "state/Txt.h"

namespace quillmere {

void PrivacyPolicyWindow::OnEnable() {
    if (HeaderText) HeaderText->SetText(Txt(text::AcceptPrivacyPolicyHeader));
    if (AcceptText) AcceptText->SetText(Txt(text::AcceptButton));
}

}  // namespace quillmere
