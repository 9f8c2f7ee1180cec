// The settings screen's nodes: the page buttons on the left (with the community and credits
// windows below them), the four pages on the right, each row a label and its control.
#include <string>

#include "common/Credits.h"
#include "common/LocalisedText.h"
#include "common/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "menu/MenuLogicScript.h"
#include "menu/SettingsMenu.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
constexpr float kLeftW = 420;            // page buttons column
constexpr Vec2 kPageAt{kLeftW + 20, 0};  // the pages
constexpr Vec2 kPageSize{1340, 660};
// A row needs 310 for the label, 20 of gap and 300 for the control, 630 in all, so it fits a
// column of 650. Two columns from x = 30 end at 1310, inside the page's 1340.
constexpr float kRowH = 100, kLabelW = 310, kColumnW = 650;

// The rows of one page, in the table's order: down the first column, then down the second.
struct Rows {
    // Rows lives just while a page is being built, so the button handlers copy the menu and row
    // pointers instead of capturing this.
    Node& page;
    SettingsMenu& menu;
    float x = 30;
    float y = 30;
    // Where y returns to when a column is full; a page that starts its rows elsewhere has to pass
    // the same value for y and top.
    float top = 30;
    // Six rows of 100 from y = 30 end at 630, within the page height of 660.
    int perColumn = 6;
    int placed = 0;

    void Label(int textIndex, const std::string& name) {
        auto& t = ui::Label(page, name, {x, y}, {kLabelW, kRowH - 10}, Txt(textIndex), ui::size::Body);
        t.minFontSize = 20;
        // The text index stays with the label, so the caption can be written again after a
        // language change.
        t.node().AddBehaviour<LocalisedText>(textIndex, &t);
    }
    void NextRow() {
        y += kRowH;
        // Counts rows over the whole page, not per column. With 6 per column the sixth row sits at
        // y = 530, and the seventh starts at x = 680, y = 30.
        if (++placed % perColumn == 0) {
            x += kColumnW;
            y = top;
        }
    }
    // A switch: its button shows the value ("Yes" / "No").
    Text* Toggle(const PlayerSetting& s) {
        const std::string op = s.operation;
        Label(s.label, op + "Label");
        auto& b = ui::MakeButton(page, op, {x + kLabelW + 20, y + 8}, {240, kRowH - 26}, "", ui::ButtonStyle::Plain);
        SettingsMenu* m = &menu;
        // The handler keeps this address, so the row must be the table's own entry and not a copy.
        const PlayerSetting* row = &s;
        menu.Keep(b.onClick.Connect([m, row] { m->Change(*row, 0); }));
        NextRow();
        // The caption starts empty. It goes into Values, and SettingsMenu::WriteTexts fills it
        // from the setting's current value.
        return ui::ButtonLabel(b.node());
    }
    // Less / value / more.
    Text* Stepper(const PlayerSetting& s) {
        const std::string op = s.operation;
        const int step = s.step;
        Label(s.label, op + "Label");
        const float cx = x + kLabelW + 20;
        SettingsMenu* m = &menu;
        const PlayerSetting* row = &s;
        // The signed step is part of the node name: a step of 5 gives names ending in "_-5" and
        // "_5", which keeps the two arrows apart.
        auto& less = ui::IconButton(page, op + "_" + std::to_string(-step), {cx, y + 13}, 64, "ui/arrow_left");
        auto& value = ui::Label(page, op + "Value", {cx + 70, y}, {160, kRowH - 10}, "", ui::size::Body,
                                ui::color::Accent, HAlign::Center);
        value.minFontSize = 18;
        value.wrap = false;
        auto& more = ui::IconButton(page, op + "_" + std::to_string(step), {cx + 236, y + 13}, 64, "ui/arrow_right");
        menu.Keep(less.onClick.Connect([m, row, step] { m->Change(*row, -step); }));
        menu.Keep(more.onClick.Connect([m, row, step] { m->Change(*row, step); }));
        NextRow();
        return &value;
    }
    // Previous / the language's own name with its flag / next.
    Text* Language(const PlayerSetting& s) {
        const std::string op = s.operation;
        Label(s.label, "LanguageLabel");
        const float cx = x + kLabelW + 20;
        SettingsMenu* m = &menu;
        const PlayerSetting* row = &s;
        auto& less = ui::IconButton(page, op + "_-1", {cx, y + 13}, 64, "ui/arrow_left");
        // The flag shown here is just the starting one; WriteTexts replaces the sprite after each
        // change.
        menu.LanguageImage =
            &ui::Picture(page, "LanguageImage", {cx + 72, y + 28}, {46, 34}, StaticInstance::GetLanguageImage());
        auto& name = ui::Label(page, "SettingsLanguageText", {cx + 120, y}, {112, kRowH - 10}, "", ui::size::Small,
                               ui::color::Accent, HAlign::Center);
        name.minFontSize = 14;
        name.wrap = false;
        menu.LanguageText = &name;
        auto& more = ui::IconButton(page, op + "_1", {cx + 236, y + 13}, 64, "ui/arrow_right");
        // Change hands a language row to ChangeLanguage, which steps from the index the screen
        // keeps and refreshes the whole menu's captions.
        menu.Keep(less.onClick.Connect([m, row] { m->Change(*row, -1); }));
        menu.Keep(more.onClick.Connect([m, row] { m->Change(*row, 1); }));
        NextRow();
        // The same label serves as LanguageText and as this row's entry in Values; WriteTexts
        // writes the language's own name through both.
        return &name;
    }
    // Every row of the table on `shown`.
    void Settings(SettingsTypeEnum shown) {
        const auto& table = PlayerSettingRows();
        // Runs once per page that has rows: the first call sizes the list, and later calls leave
        // the entries of earlier pages alone. Entries are placed by table row, not by position on
        // the page, because WriteTexts pairs Values[i] with table[i]. A row that no page shows
        // stays null and is skipped there.
        menu.Values.resize(table.size(), nullptr);
        for (size_t i = 0; i < table.size(); ++i) {
            const PlayerSetting& s = table[i];
            if (s.page != shown) continue;
            switch (s.kind) {
                case SettingKind::Language: menu.Values[i] = Language(s); break;
                case SettingKind::Switch: menu.Values[i] = Toggle(s); break;
                case SettingKind::Volume:
                case SettingKind::Percent: menu.Values[i] = Stepper(s); break;
            }
        }
    }
};

Node& Page(Node& c, const std::string& name) {
    Node& page = ui::Box(c, name, kPageAt, kPageSize, {18, 32, 48, 225}, 28).node();
    // A second panel that draws just the border; with raycastTarget off it does not take the
    // pointer from the controls.
    page.AddBehaviour<Panel>(Color::Clear(), 28, ui::color::Frame.WithAlpha(140), 3).raycastTarget = false;
    return page;
}

void PageButtons(Node& c, SettingsMenu& s, MenuLogicScript& menu) {
    static const int names[4] = {text::GeneralSettingsPage, text::SoundSettingsPage, text::CreditsPage,
                                 text::ChatSettingsPage};
    for (int i = 0; i < 4; ++i) {
        Node* parent = &c;
        // The chat button gets a wrapper node, which WriteTexts switches off outside the first
        // language, hiding the button and its mark together. The wrapper starts at the column's
        // origin, so the button's y of 310 lines up with the other three.
        if (i == 3) {
            Node& wrap = c.CreateChild("OBJChatSettingsButton");
            wrap.Place({0, 0}, {0, 0}, {0, 0}, {kLeftW, 660});
            s.OBJChatSettingsButton = &wrap;
            parent = &wrap;
        }
        auto& b = ui::MakeButton(*parent, "SetSubMenu_" + std::to_string(i), {20, 10.f + i * 100}, {380, 86},
                                 Txt(names[i]), ui::ButtonStyle::Blue);
        b.node().AddBehaviour<LocalisedText>(names[i], ui::ButtonLabel(b.node()));
        // A child of the button, sitting just left of its edge; SetPageButtons picks the mark to
        // show through PageTabs.
        auto& mark =
            ui::Box(b.node(), "ActiveImagesSETMenu_" + std::to_string(i), {-16, 14}, {10, 58}, ui::color::Accent, 5);
        s.ButtonsSettingsMenu[i] = &b;
        s.ActiveImagesSETMenu[i] = &mark.node();
        // i is copied because the loop variable is gone when the button is pressed. The index
        // doubles as the panel index, so the order of names must match that of the panels in
        // Build.
        s.Keep(b.onClick.Connect([&s, i] { s.SetSubMenu(i); }));
    }
    // The community and credits windows, on every page.
    auto& social = ui::MakeButton(c, "SHowCloseSocialWindow", {20, 450}, {380, 90}, Txt(text::CommunityHeader),
                                  ui::ButtonStyle::Green);
    auto& credits =
        ui::MakeButton(c, "ShowCloseCredits", {20, 560}, {380, 90}, Txt(text::AboutGameButton), ui::ButtonStyle::Green);
    social.node().AddBehaviour<LocalisedText>(text::CommunityHeader, ui::ButtonLabel(social.node()));
    // It opens the game's own window (name, copyright, version), not the Credits page beside it.
    credits.node().AddBehaviour<LocalisedText>(text::AboutGameButton, ui::ButtonLabel(credits.node()));
    // These two act on the menu and not on the settings screen, so the menu keeps their
    // connections.
    menu.Keep(social.onClick.Connect([&menu] { menu.SHowCloseSocialWindow(); }));
    menu.Keep(credits.onClick.Connect([&menu] { menu.ShowCloseCredits(); }));
}

void MainPage(Node& page, SettingsMenu& s) {
    Rows r{page, s};
    r.Settings(SettingsTypeEnum::Main);
}

// The sound page has one short column, in the middle.
void SoundPage(Node& page, SettingsMenu& s) {
    // y and top are both 80, so a full column would start again at the same height. Five rows end
    // at 580.
    Rows r{page, s, 300, 80, 80, 5};
    r.Settings(SettingsTypeEnum::Sound);
}

void CreditsPage(Node& page) {
    ui::Picture(page, "SettingsCreditsIcon", {230, 60}, {200, 200}, "ui/rod");
    auto& about = ui::Label(page, "CreditsPageText", {40, 280}, {580, 200}, Txt(text::CreditsPageText), ui::size::Body,
                            ui::color::Ink, HAlign::Center);
    about.node().AddBehaviour<LocalisedText>(text::CreditsPageText, &about);
    // Has no LocalisedText because the version does not come from the text table; it is written
    // once, here.
    ui::Label(page, "CreditsVersion", {40, 500}, {580, 60}, Credits::VersionText(), ui::size::Body, ui::color::Accent,
              HAlign::Center);
    // The controls card: how to play with each hand.
    Node& card = ui::Box(page, "ControlsCard", {660, 30}, {650, 600}, ui::color::WindowDark, 20).node();
    auto& heading = ui::Label(card, "ControlsCardHeading", {30, 16}, {590, 70}, Txt(text::ControlsCardHeading),
                              ui::size::Heading, ui::color::Accent);
    heading.node().AddBehaviour<LocalisedText>(text::ControlsCardHeading, &heading);
    // Indices into the help texts, read with GetlocalisedHelpText and not with Txt like the page's
    // other captions.
    static const int lines[4] = {text::help::ControlsPointer, text::help::ControlsKeyboard, text::help::ControlsWater,
                                 text::help::ControlsGamepad};
    for (int i = 0; i < 4; ++i) {
        // Lines start at 96, 220, 344 and 468; the last ends at 584, inside the card's 600.
        auto& t = ui::Label(card, "ControlsLine_" + std::to_string(i), {30, 96.f + i * 124}, {590, 116},
                            StaticInstance::GetlocalisedHelpText(lines[i]), ui::size::Small, ui::color::Ink);
        t.valign = VAlign::Top;
        t.node().AddBehaviour<LocalisedText>(lines[i], &t, true);
    }
}

void ChatPage(Node& page, SettingsMenu& s) {
    Rows r{page, s};
    // The block list is placed from r.y, which must therefore stay below the last row. A column
    // break would send y back to the top and lay the list over the settings.
    r.perColumn = 100;  // one column above the block list
    r.Settings(SettingsTypeEnum::Chat);
    auto& heading = ui::Label(page, "BlockListHeading", {30, r.y + 10}, {1280, 60}, Txt(text::BlockListHeading),
                              ui::size::Heading, ui::color::Accent);
    heading.node().AddBehaviour<LocalisedText>(text::BlockListHeading, &heading);
    // The height takes up what the rows leave: after two rows r.y is 230, so the box starts at
    // 310, is 320 high and ends at 630, 30 above the page's bottom edge.
    Node& list = ui::Box(page, "ScrollBox", {30, r.y + 80}, {1280, 660 - r.y - 110}, ui::color::WindowDark, 20).node();
    list.clipChildren = true;
    s.ScrollBox = &list;
    // Lies inside the list it describes, so SettingsMenu::OpenPage has to spare this node when it
    // clears the old entries. It fills the box to centre the text.
    s.BlockListEmpty = &ui::Label(list, "BlockListEmpty", {0, 0}, list.size, Txt(text::BlockListEmpty), ui::size::Body,
                                  ui::color::Muted, HAlign::Center);
}
}  // namespace

// Builds all four pages at once; afterwards OpenPage just switches panels on and off. The value
// texts stay empty until the player opens the screen and OnEnable calls WriteTexts.
SettingsMenu& SettingsMenu::Build(Node& c, MenuLogicScript& menu) {
    auto& s = c.AddBehaviour<SettingsMenu>();
    s.MenuLogic = &menu;
    s.ASComponent = &c.AddBehaviour<AudioSource>();
    PageButtons(c, s, menu);
    static const char* names[4] = {"OBJMainPanel", "OBJSoundPanel", "OBJCreditsPanel", "OBJChatPanel"};
    // The panels have to exist before the page builders below fill them. OpenPage shows the panel
    // whose index equals the chosen page.
    for (int i = 0; i < 4; ++i) s.Panels[i] = &Page(c, names[i]);
    MainPage(*s.Panels[0], s);
    SoundPage(*s.Panels[1], s);
    CreditsPage(*s.Panels[2]);
    ChatPage(*s.Panels[3], s);
    // Lets the menu ask which settings page is open at the time of the call. It refers to the
    // screen itself, so it must not be called after the screen is destroyed.
    menu.PageOf[static_cast<int>(SubMenuEnums::Settings)] = [&s] { return s.GetSetSubMenuEnum(); };
    return s;
}

}  // namespace quillmere
