/*
 * Builds a single species page once and refills it for whichever fish is asked for. Create lays
 * out the nodes and leaves the window hidden; SetWindow then copies names, facts and the article
 * from the static catalog into them. The article's height cannot be set at that moment, so
 * SetWindow raises a flag and a later LateUpdate measures the text and resizes the scroll entry.
 * Create must come first, as SetWindow uses the node pointers unchecked.
 */
#include "catch/Encyclopedia.h"

#include <algorithm>
#include <memory>

#include "catalog/StaticCatalog.h"
#include "common/UiKit.h"
#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
constexpr Vec2 kPanel{1400, 900};
}  // namespace

Encyclopedia& Encyclopedia::Create(Node& parent, const std::string& name, const std::string& closeName, bool ownShade) {
    Node& panel = ui::MakeWindow(parent, name, kPanel);
    // MakeWindow returns the inner panel; its parent is the window's root, which carries the shade
    // and this behaviour and is the node to show or hide.
    Node& root = *panel.parent();
    // Without a shade of its own the root's image turns clear and also stops taking clicks, or an
    // invisible layer would still catch them.
    if (!ownShade) {
        auto* shade = root.Get<Image>();
        shade->color = Color::Clear();
        shade->raycastTarget = false;
    }
    auto& e = root.AddBehaviour<Encyclopedia>();
    e.OBJHeaderText = &ui::Label(panel, "OBJHeaderText", {100, 24}, {kPanel.x - 200, 76}, "", ui::size::Title,
                                 Color::White(), HAlign::Center);
    e.OBJHeaderText->bold = true;
    e.OBJHeaderText->wrap = false;
    e.OBJHeaderText->minFontSize = 28;
    auto& close = ui::IconButton(panel, closeName, {kPanel.x - 100, 24}, 72, "ui/close");
    // onClose is looked up at click time, so it may be set after Create. Once set it replaces the
    // default, and the callback itself has to hide the page.
    e.Keep(close.onClick.Connect([&e] {
        if (e.onClose) e.onClose();
        else e.node().SetActive(false);
    }));

    Image& pic = ui::Box(panel, "FishPictureBox", {40, 120}, {560, 320}, ui::color::WindowDark, 22);
    e.OBJFishImage = &ui::Picture(pic.node(), "OBJFishImage", {24, 24}, {512, 272}, "");

    Image& facts = ui::Box(panel, "FactsBox", {40, 460}, {560, 400}, ui::color::WindowDark, 22);
    Node& f = facts.node();
    // Writes the new label pair into the two fields passed by reference. A pair is 100 high (44 +
    // 56) and the rows start 124 apart, so the last one ends at 372 inside the 400 high box.
    auto fact = [&](const std::string& label, const std::string& value, float y, Text*& l, Text*& v) {
        l = &ui::Label(f, label, {28, y}, {504, 44}, "", ui::size::Small, ui::color::Muted);
        v = &ui::Label(f, value, {28, y + 44}, {504, 56}, "", ui::size::Heading, ui::color::Accent);
        v->bold = true;
        l->wrap = v->wrap = false;
        v->minFontSize = 20;
    };
    fact("OBJMaxWeightText", "OBJMaxWeightValue", 24, e.OBJMaxWeightText, e.OBJMaxWeightValue);
    fact("OBJPossiblyTrophyText", "OBJPossiblyTrophyValue", 148, e.OBJPossiblyTrophyText, e.OBJPossiblyTrophyValue);
    fact("OBJPredatorFishText", "OBJPredatorFishValue", 272, e.OBJPredatorFishText, e.OBJPredatorFishValue);

    Image& article = ui::Box(panel, "ArticleBox", {630, 120}, {730, 740}, ui::color::WindowDark, 22);
    Node& box = article.node().CreateChild("ScrollBox");
    box.Fill(12);
    e.ScrollBox = &box.AddBehaviour<VerticalScrollBox>();
    auto entry = std::make_unique<Node>("OBJWikiInfoFishValue");
    entry->size = {690, 200};
    auto& text = entry->AddBehaviour<Text>("", ui::size::Body, ui::color::Ink);
    text.valign = VAlign::Top;
    e.OBJWikiInfoFishValue = &text;
    e.WikiEntry = &e.ScrollBox->AddSlot(std::move(entry));
    root.SetActive(false);
    return e;
}

void Encyclopedia::SetWindow(FishEnums fishid) {
    OBJHeaderText->SetText(StaticCatalog::GetFishName(fishid));
    // White is set explicitly because the page is reused: a monster's gold would otherwise stay on
    // the next fish.
    OBJHeaderText->color = StaticCatalog::GetFishMonster(fishid) ? ui::color::Gold : Color::White();
    OBJFishImage->sprite = StaticCatalog::GetFishSprite(fishid);
    OBJMaxWeightText->SetText(Txt(text::MaxWeightLabel));
    OBJPossiblyTrophyText->SetText(Txt(text::CanBeTrophyLabel));
    OBJPredatorFishText->SetText(Txt(text::PredatorLabel));
    OBJMaxWeightValue->SetText(StaticInstance::GetWeightInKG(StaticCatalog::GetMaxWeightFish(fishid)));
    OBJPossiblyTrophyValue->SetText(Txt(StaticCatalog::GetFishTrophy(fishid) ? text::Yes : text::No));
    OBJPredatorFishValue->SetText(Txt(StaticCatalog::GetPredatoryFish(fishid) ? text::Yes : text::No));
    ScrollBox->SetDefScrollPosition();
    OBJWikiInfoFishValue->SetText(StaticCatalog::GetFishWikiInfo(fishid));
    // Has to be raised on every refill, since the entry still has the height of the previous
    // article.
    measure_ = true;
}

void Encyclopedia::LateUpdate() {
    // The article's height is known only once a renderer has laid it out.
    if (!measure_ || !app()) return;
    // Cleared only after the check above, so a request made before the app is there stays pending.
    measure_ = false;
    const float h = OBJWikiInfoFishValue->PreferredSize(app()->renderer()).y;
    // Adds 16 below the text but keeps at least 200: a text 500 high gives 516, one of 150 gives
    // 200. Relayout must follow, as the box placed its content by the old height.
    WikiEntry->size.y = std::max(200.0f, h + 16);
    ScrollBox->Relayout();
}

}  // namespace quillmere
