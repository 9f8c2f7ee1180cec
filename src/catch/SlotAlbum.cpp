/*
 * Builds and runs one entry of the album's list: picture, name, five stars and a favourite mark
 * that can bounce. Make creates the node and wires its button, SetSlot fills it for a fish, and a
 * press hands the entry's position and the fish's index to the owner. ShowFavoriteIcon starts a
 * countdown in pulse_ that Update turns into the mark's size. The owner is held as a plain
 * pointer, so it must outlive the entry.
 */
#include "catch/SlotAlbum.h"

#include <algorithm>
#include <cmath>

#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quillmere {

namespace {
// The mark's size at rest, to which both SetSlot and the end of the bounce return it.
constexpr float kMarkSide = 54;
}  // namespace

// Star i is lit when the value is at least i + 1, so 3 lights the first three and fades the other
// two to about a quarter. Zero or less fades all five, and values above 5 light them all.
void SlotAlbum::SetStars(const std::array<Image*, 5>& stars, int valuestars) {
    for (int i = 0; i < 5; ++i)
        if (Image* s = stars[static_cast<size_t>(i)])
            s->color = valuestars >= i + 1 ? Color{255, 255, 255, 255} : Color{255, 255, 255, 63};
}

void SlotAlbum::SetSlot(int indexbutton, int indexfish, const std::string& fishsprite, const std::string& fishname,
                        Color TextColor, int valuestars, bool favorite) {
    // Stops a bounce left from the entry's previous fish, or the mark could stay enlarged or go on
    // moving.
    pulse_ = 0;
    if (OBJFavoriteFish) OBJFavoriteFish->size = {kMarkSide, kMarkSide};
    IndexButton = indexbutton;
    IndexFish = indexfish;
    if (OBJFishImage) OBJFishImage->sprite = fishsprite;
    if (OBJFishName) {
        OBJFishName->SetText(fishname);
        OBJFishName->color = TextColor;
    }
    if (OBJFavoriteFish) OBJFavoriteFish->SetActive(favorite);
    SetStars(StarImages, valuestars);
}

void SlotAlbum::ShowFavoriteIcon() {
    if (!OBJFavoriteFish) return;
    OBJFavoriteFish->SetActive(true);
    pulse_ = 0.6f;
}

void SlotAlbum::Update() {
    if (pulse_ <= 0 || !OBJFavoriteFish) return;
    // Falling from 0.6 by 0.02, the bounce lasts about 30 updates. The floor at 0 makes the last
    // one land on the resting size.
    pulse_ = std::max(0.0f, pulse_ - 0.02f);
    // The sine is about zero at both ends and 1 halfway, at 0.3, where the mark grows from 54 to
    // 72.9.
    const float grow = 1.0f + 0.35f * std::sin(pulse_ / 0.6f * 3.14159f);
    OBJFavoriteFish->size = {kMarkSide * grow, kMarkSide * grow};
}

void SlotAlbum::SetActiveButton(bool Active) {
    if (SelectButton) SelectButton->SetInteractable(Active);
}

void SlotAlbum::PressSelectButton() {
    if (!SCRAlbum) return;
    // The two calls take different numbers: the place in the list for the highlight, then the
    // fish's index for the details.
    SCRAlbum->SetActiveSlotButton(IndexButton);
    SCRAlbum->SetGeneralWindow(IndexFish);
}

// Returns a node that has no parent yet; the caller owns it until it is put into a list.
std::unique_ptr<Node> SlotAlbum::Make(int index, float width, AlbumListOwner& owner) {
    ui::ListEntry e = ui::MakeListEntryFrame("PressSelectButton_" + std::to_string(index), {width, Height});
    // Moving the pointer does not move the node, so e.button still points into it and can be
    // stored below.
    std::unique_ptr<Node> owned = std::move(e.node);
    Node& n = *owned;
    auto& s = n.AddBehaviour<SlotAlbum>();
    s.IndexButton = index;
    s.SCRAlbum = &owner;
    s.SelectButton = e.button;
    ui::Box(n, "FishImageBox", {10, 10}, {160, 92}, ui::color::WindowDark, 12);
    s.OBJFishImage = &ui::Picture(n, "OBJFishImage", {14, 14}, {152, 84}, "");
    s.OBJFishName = &ui::Label(n, "OBJFishName", {186, 6}, {width - 260, 56}, "", ui::size::Body);
    s.OBJFishName->wrap = false;
    s.OBJFishName->minFontSize = 18;
    for (int i = 0; i < 5; ++i)
        s.StarImages[static_cast<size_t>(i)] =
            &ui::Picture(n, "StarImages_" + std::to_string(i), {186 + i * 40.0f, 64}, {36, 36}, "ui/star");
    // The favourite mark sits in the entry's right corner, centred on its place so that it
    // can bounce without moving.
    Node& mark = n.CreateChild("OBJFavoriteFish");
    mark.Place({0, 0}, {0.5f, 0.5f}, {width - 44, Height / 2}, {kMarkSide, kMarkSide});
    auto& img = mark.AddBehaviour<Image>("ui/star");
    img.color = {255, 120, 150, 255};
    img.raycastTarget = false;
    mark.SetActive(false);
    s.OBJFavoriteFish = &mark;
    SlotAlbum* self = &s;
    s.Keep(s.SelectButton->onClick.Connect([self] { self->PressSelectButton(); }));
    return owned;
}

}  // namespace quillmere
