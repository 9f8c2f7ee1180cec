/*
 * Fills the policy window's texts each time it is enabled and opens the policy's address when
 * asked.
 */
#include "menu/PrivacyPolicyWindow.h"

#include "common/OpenLink.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "state/GameSettings.h"
#include "state/Txt.h"

namespace quillmere {

void PrivacyPolicyWindow::OnEnable() {
    if (HeaderText) HeaderText->SetText(Txt(text::AcceptPrivacyPolicyHeader));
    if (AcceptText) AcceptText->SetText(Txt(text::AcceptButton));
    if (ReadPolicyText) ReadPolicyText->SetText(Txt(text::PrivacyPolicyReadButton));
    // With no policy address to open, the accept button stands alone.
    if (BUTReadPolicy) BUTReadPolicy->node().SetActive(!GameSettings::GetText("PrivacyPolicyLink").empty());
}

// Reads the setting again at the press, and does nothing while the address is empty.
void PrivacyPolicyWindow::OpenPrivacyPolicy() {
    const std::string link = GameSettings::GetText("PrivacyPolicyLink");
    if (!link.empty()) OpenLinkOrTell(link);
}

}  // namespace quillmere
