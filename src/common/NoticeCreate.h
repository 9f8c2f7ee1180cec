#pragma once
// The stack of short notices of a scene (coins, VIP end, rewards): at most four visible, the
// oldest on top; each fades out 4 seconds after it came and the rest close up. Notices take no
// presses: the controls under them (a close button, the market's count) stay usable.
#include <string>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "state/NoticeCreator.h"

namespace quillmere {

class Node;
class UISoundsPlay;

class NoticeCreate : public Behaviour, public NoticeCreator {
public:
    static constexpr int MaxNotices = 4;
    Color PositiveColorNotice{38, 104, 64, 240};
    Color NegativeColorNotice{128, 42, 42, 240};
    Node* SlotPanelTransform = nullptr;  // built on Awake when not set
    UISoundsPlay* SoundUILogic = nullptr;

    void CreateNotice(const std::string& sprite, Color tint, const std::string& text, bool positive,
                      bool forced) override;
    int VisibleCount() const;
    // Places the live notices one under the other, oldest first, without gaps.
    void Relayout();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int serial_ = 0;
    CurrentInstance<NoticeCreator> current_;  // StaticInstance::SCRNoticeCreate from Start on
};

}  // namespace quillmere
