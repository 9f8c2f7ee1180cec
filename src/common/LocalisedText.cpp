/*
 * Sets the caption on each refresh, looking up the node's own Text when no target was given.
 */
#include "common/LocalisedText.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

void LocalisedText::Refresh() {
    if (!Target) Target = node().Get<Text>();
    if (Target) Target->SetText(Help ? StaticInstance::GetlocalisedHelpText(Index) : Txt(Index));
}

}  // namespace quillmere
