/*
 * Takes the loading panel from its first texts to its removal. Start fills the panel and launches
 * LoadingTimer, which after a fixed wait joins the clock to the game logic, starts the session and
 * offers the continue button; PressButtonContinue then ends the panel. The nodes and callbacks are
 * optional and checked before use, so whatever is to take effect must be bound before the step
 * that uses it.
 */
#include "fishing/LoadingGame.h"

#include "catalog/StaticCatalog.h"
#include "common/InstanceScript.h"
#include "engine/app/App.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/GameLogicScript.h"
#include "state/NGEventControl.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

void LoadingGame::Start() {
    StartRoutine(LoadingTimer());
    // A missing list counts as no help texts instead of being dereferenced.
    int helps = StaticInstance::CurentLHelpTexts ? static_cast<int>(StaticInstance::CurentLHelpTexts->size()) : 0;
    if (HelpText) HelpText->SetText(StaticInstance::GetlocalisedHelpText(Platform::GetRandom().RangeInt(0, helps)));
    if (LoadingText) LoadingText->SetText(Txt(text::LoadingLine));
    // The alien flag wins over the location ID, which is not read in that case.
    if (StaticInstance::AlienLocation) {
        if (LocationName) LocationName->SetText(Txt(text::AlienWorldName));
        if (LocationPicture) LocationPicture->sprite = SPTUfo;
    } else {
        if (LocationName) LocationName->SetText(StaticCatalog::GetLocationName(StaticInstance::IDCurentLocation));
        if (LocationPicture)
            LocationPicture->sprite = StaticCatalog::GetLocationSprite(StaticInstance::IDCurentLocation);
    }
    // Keeps the player from leaving the panel before the timer has set up the session.
    if (ContinueButton) ContinueButton->SetActive(false);
    if (NGEventControl::GetActiveNGEvenet() && OBJNGUIDecoration) OBJNGUIDecorationCOPY = OBJNGUIDecoration(node());
}

Routine LoadingGame::LoadingTimer() {
    co_await Wait(3.f);
    if (app()) {
        auto& persistent = app()->scenes().persistent();
        auto* clock = persistent.ui().GetInChildren<InstanceScript>();
        if (!clock) clock = persistent.world().GetInChildren<InstanceScript>();
        // Linked in both directions, and before SetGameSession, so the session starts with its
        // clock in place.
        if (clock && SCRGameLogic) {
            clock->SetGameLogic(SCRGameLogic);
            SCRGameLogic->SCRInstance = clock;
        }
    }
    if (SetFone) SetFone();
    if (SCRGameLogic) SCRGameLogic->SetGameSession();
    if (StartUpdatePlayerInfo) StartUpdatePlayerInfo();
    // Nothing waits after the first pause, so the cover goes and the button appears in the same
    // step, once the setup calls have returned.
    if (LoadingCover) LoadingCover->SetActive(false);
    if (ContinueButton) ContinueButton->SetActive(true);
    if (ContinueText) ContinueText->SetText(Txt(text::ContinueButton));
}

void LoadingGame::PressButtonContinue() {
    if (StartFone) StartFone();
    StaticInstance::VIPTimePaused = false;
    if (PlayClick) PlayClick("sounds/click");
    if (OBJNGUIDecorationCOPY) OBJNGUIDecorationCOPY->Destroy();
    OBJNGUIDecorationCOPY = nullptr;
    // Comes last because it destroys the node this behaviour sits on.
    node().Destroy();
}

}  // namespace quillmere
