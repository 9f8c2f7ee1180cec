/*
 * Shows the panel and help text of a lesson step and reports its closing. A step other than 1 or 2
 * is still stored, but leaves panels and help as they were; CloseWindow passes the stored step on.
 */
#include "fishing/WindowTraining.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

void WindowTraining::SetWindow(int step) {
    Step = step;
    if (TXTHeadeText) TXTHeadeText->SetText(Txt(text::TutorialHeader));
    if (step != 1 && step != 2) return;
    if (OBJStep1Panel) OBJStep1Panel->SetActive(step == 1);
    if (OBJStep2Panel) OBJStep2Panel->SetActive(step == 2);
    if (TXTHelptext)
        TXTHelptext->SetText(
            StaticInstance::GetlocalisedHelpText(step == 1 ? text::help::TrainingStrike : text::help::TrainingFight));
}

void WindowTraining::CloseWindow() {
    if (CloseTrainingWindow) CloseTrainingWindow(Step);
}

}  // namespace quillmere
