/*
 * Builds the loading panel over the whole canvas and records its widgets in `n.loading`, from
 * which LoadingGame::Bind copies them, so the build has to come before the bind. Texts and picture
 * stay empty here; LoadingGame fills them.
 */
#include "fishing/LoadingView.h"

#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace quillmere {

LoadingView BuildLoadingView(Node& uiRoot, FishingNodes& n) {
    LoadingGameNodes& l = n.loading;
    Node& loading = uiRoot.CreateChild("LoadingGame");
    loading.Fill();
    loading.AddBehaviour<Image>().color = Color{14, 26, 38, 255};
    // Lets the backdrop catch presses, so they do not reach the HUD behind it.
    loading.Get<Image>()->raycastTarget = true;
    l.LocationPicture = &ui::Picture(loading, "LocationPicture", {560, 150}, {800, 450}, "");
    l.LocationName = &ui::Label(loading, "LocationName", {360, 620}, {1200, 80}, "", ui::size::Title, ui::color::Accent,
                                HAlign::Center);
    l.LocationName->bold = true;
    l.HelpText =
        &ui::Label(loading, "HelpText", {360, 720}, {1200, 120}, "", ui::size::Body, ui::color::Ink, HAlign::Center);
    // Shares its place with the continue button (880 to 960 against 870 to 990), so only one of
    // them is meant to show at a time.
    Node& cover = loading.CreateChild("LoadingPanel");
    cover.Place({0, 0}, {0, 0}, {360, 880}, {1200, 80});
    l.LoadingText =
        &ui::Label(cover, "LoadingText", {0, 0}, {1200, 80}, "", ui::size::Heading, ui::color::Muted, HAlign::Center);
    l.LoadingCover = &cover;
    auto& cont = ui::MakeButton(loading, "ContinueButton", {760, 870}, {400, 120}, "");
    l.ContinueButton = &cont.node();
    l.ContinueText = ui::ButtonLabel(cont.node());
    n.logic.OBJLoadingPanel = &loading;
    return {&loading, &cont};
}

}  // namespace quillmere
