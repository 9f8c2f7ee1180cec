#pragma once
// The scrolling column of every list screen: entries stacked top to bottom inside
// `TRFContentPanel`, clipped to the box, scrolled by the wheel or by dragging.
#include <memory>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;

class VerticalScrollBox : public Behaviour {
public:
    float spacing = 12;
    float padding = 12;

    // The container holding the entries in display order.
    Node& TRFContentPanel();

    // Appends an entry made by the caller (its height is its node's size.y).
    Node& AddSlot(std::unique_ptr<Node> slot);
    // Hides the entry at that position (it keeps its place in the order, takes no room).
    void HideSlot(int indexslot);
    // Destroys every entry.
    void ClearScrolBox();
    // Scrolls back to the top.
    void SetDefScrollPosition();

    int SlotCount() const;
    float scrollOffset() const { return offset_; }
    float ContentHeight() const;
    void ScrollTo(float offset);

    bool WantsPointer() const override { return true; }
    bool WantsScroll() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnScroll(float dy) override;

protected:
    void Awake() override;
    void LateUpdate() override { Relayout(); }

public:
    void Relayout();

private:
    Node* content_ = nullptr;
    float offset_ = 0;
};

}  // namespace quillmere
