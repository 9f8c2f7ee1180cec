/*
 * Closes a loading screen in two calls: LoadingFinish starts the menu while the panel still covers
 * it and offers the continue button, and PressFinish clears the screen away.
 */
#include "menu/LoadingSession.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "menu/LSP.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

void LoadingSession::LoadingFinish() {
    if (StartMainMenu) StartMainMenu();
    if (LoadingPanel) LoadingPanel->SetActive(false);
    if (ContinueText) ContinueText->SetText(Txt(text::ContinueButton));
    if (ContinueButton) ContinueButton->SetActive(true);
    LSP::CountStartForRate();
}

void LoadingSession::PressFinish() {
    StaticInstance::VIPTimePaused = false;
    if (PlayClick) PlayClick();
    if (OBJNGUIDecorationCOPY) OBJNGUIDecorationCOPY->Destroy();
    OBJNGUIDecorationCOPY = nullptr;
    // Last, because this behaviour sits on the node it destroys.
    node().Destroy();
}

}  // namespace quillmere
