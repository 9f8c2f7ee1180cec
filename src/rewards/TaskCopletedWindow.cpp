/*
 * Builds and fills the window shown when a task is completed, epic or daily. Create makes the
 * hidden node tree once; SetWindow then writes the texts, sets the pictures, asks GameActions to
 * pay the reward and plays the coin sound. Because the payment is requested there, SetWindow
 * should run once for a completed task and not as a plain refresh. CloseWindow passes control to a
 * callback when one is set.
 */
#include "rewards/TaskCopletedWindow.h"

#include "catalog/StaticCatalog.h"
#include "common/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"
#include "tasks/TasksGetSet.h"

namespace quillmere {

namespace {
constexpr Vec2 kPanel{1200, 860};
}  // namespace

// Picks the catalog lookup from a marker found anywhere in the ID, with case respected, and takes
// the first match in the order tested. Both outputs are written in each branch, so nothing from an
// earlier reward survives. An ID without a known marker gives an empty sprite and the name Error.
void TaskCopletedWindow::RewardGoodLook(const std::string& id, std::string& sprite, std::string& name) {
    auto has = [&](const char* part) { return id.find(part) != std::string::npos; };
    if (has("Hook_")) {
        sprite = StaticCatalog::GetHookSprite(id);
        name = StaticCatalog::GetHookName(id);
    } else if (has("Float_")) {
        sprite = StaticCatalog::GetFloatSprite(id);
        name = StaticCatalog::GetFloatName(id);
    } else if (has("Wob_")) {
        sprite = StaticCatalog::GetWobblerSprite(id);
        name = StaticCatalog::GetWobblerName(id);
    } else if (has("Fline_")) {
        sprite = StaticCatalog::GetFLineSprite(id);
        name = StaticCatalog::GetFLineName(id);
    } else if (has("Reel_")) {
        sprite = StaticCatalog::GetReelSprite(id);
        name = StaticCatalog::GetReelName(id);
    } else if (has("Rod_")) {
        sprite = StaticCatalog::GetRodUISprite(id);
        name = StaticCatalog::GetRodName(id);
    } else {
        sprite.clear();
        name = "Error";
    }
}

TaskCopletedWindow& TaskCopletedWindow::Create(Node& parent, bool ownShade) {
    Node& panel = ui::MakeWindow(parent, "OBJTaskCompletedWindow", kPanel);
    Node& root = *panel.parent();
    // Used when another shade is already in place: this one becomes transparent and stops catching
    // presses. The root must carry an Image, as the pointer is used unchecked.
    if (!ownShade) {
        auto* shade = root.Get<Image>();
        shade->color = Color::Clear();
        shade->raycastTarget = false;
    }
    auto& w = root.AddBehaviour<TaskCopletedWindow>();
    // The sound source sits on the root beside the window behaviour, and SetWindow plays the coins
    // through it.
    w.AudioFX = &root.AddBehaviour<AudioSource>();
    w.TXTHeader = &ui::Label(panel, "TXTHeader", {40, 24}, {kPanel.x - 80, 76}, "", ui::size::Title, ui::color::Good,
                             HAlign::Center);
    w.TXTHeader->bold = true;

    Image& task = ui::Box(panel, "TaskBox", {60, 120}, {kPanel.x - 120, 250}, ui::color::WindowDark, 22);
    w.IMGTaskImage = &ui::Picture(task.node(), "IMGTaskImage", {44, 16}, {160, 160}, "");
    w.TXTDTaskIndex = &ui::Label(task.node(), "TXTDTaskIndex", {24, 180}, {200, 56}, "", ui::size::Heading,
                                 ui::color::Turquoise, HAlign::Center);
    w.TXTDTaskIndex->bold = true;
    w.TXTDTaskIndex->shadow = true;
    w.TXTMessage =
        &ui::Label(task.node(), "TXTMessage", {250, 16}, {kPanel.x - 410, 218}, "", ui::size::Heading, ui::color::Ink);
    w.TXTMessage->minFontSize = 22;

    Image& reward = ui::Box(panel, "RewardBox", {60, 394}, {kPanel.x - 120, 300}, ui::color::WindowDark, 22);
    Node& r = reward.node();
    w.TXTRewardText = &ui::Label(r, "TXTRewardText", {24, 12}, {kPanel.x - 168, 56}, "", ui::size::Body,
                                 ui::color::Muted, HAlign::Center);
    Node& gold = r.CreateChild("GoldReward");
    gold.Place(layout::TopLeft, {0, 0}, {60, 90}, {400, 180});
    ui::Picture(gold, "GoldIcon", {0, 30}, {120, 120}, "ui/coin_gold");
    w.TXTRewardGoldValue = &ui::Label(gold, "TXTRewardGoldValue", {136, 30}, {260, 120}, "", 72, ui::color::Gold);
    w.TXTRewardGoldValue->bold = true;
    Node& item = r.CreateChild("OBJRewardItemPanel");
    // The item panel is 1200 - 120 - 500 = 580 wide and starts at 480, so it ends at 1060, 20
    // short of the reward box's right edge.
    item.Place(layout::TopLeft, {0, 0}, {480, 80}, {kPanel.x - 120 - 500, 200});
    item.AddBehaviour<Panel>(ui::color::Window, 18, ui::color::Frame, 2).raycastTarget = false;
    w.IMGRewardItemImage = &ui::Picture(item, "IMGRewardItemImage", {16, 20}, {160, 160}, "");
    w.TXTRewardItemName = &ui::Label(item, "TXTRewardItemName", {190, 0}, {kPanel.x - 120 - 500 - 206, 200}, "",
                                     ui::size::Body, Color::White());
    w.TXTRewardItemName->minFontSize = 18;
    // Kept so that SetWindow can hide the whole item panel for daily tasks, which show gold alone.
    w.OBJRewardItemPanel = &item;

    auto& close = ui::MakeButton(panel, "CloseWindow", {(kPanel.x - 420) / 2, 730}, {420, 84}, Txt(text::OkLabel),
                                 ui::ButtonStyle::Green);
    w.Keep(close.onClick.Connect([&w] { w.CloseWindow(); }));
    root.SetActive(false);
    return w;
}

// The type decides which arguments count: an epic task is looked up by etaskenum, a daily one by
// indexdtask. The goldreward value is stored and displayed, but neither payment call receives it,
// so changing it alters the number on screen and not the sum paid.
void TaskCopletedWindow::SetWindow(TaskTypeEnums typetask, int indexdtask, int goldreward, EpicTaskEnum etaskenum) {
    CurTypeTask = typetask;
    CurETaskEnum = etaskenum;
    CurGoldReward = goldreward;
    TXTHeader->SetText(Txt(text::TaskCompleteHeader));
    TXTRewardText->SetText(Txt(text::RewardLabel));
    TXTRewardGoldValue->SetText(std::to_string(goldreward));
    if (typetask == TaskTypeEnums::Epic) {
        TXTMessage->SetText(Txt(text::TaskCompletedMessage) + " \"" + TasksGetSet::GetNameETask(etaskenum) + "\"");
        // The window serves both kinds of task, so a number left by a daily task is cleared here.
        TXTDTaskIndex->SetText("");
        IMGTaskImage->sprite = TasksGetSet::GetIconETask(etaskenum);
        OBJRewardItemPanel->SetActive(true);
        // The ID is stored first because RewardGoodLook turns it into the picture and name below.
        IDRewardItem = TasksGetSet::GetIDRewardItemETask(etaskenum);
        // The good and the gold are paid once per task and saved at once; a task paid before
        // (by the tasks screen) pays nothing more here.
        GameActions::GiveEpicReward(etaskenum, true);
        std::string sprite, name;
        RewardGoodLook(IDRewardItem, sprite, name);
        IMGRewardItemImage->sprite = sprite;
        TXTRewardItemName->SetText(name);
    } else {
        // The index counts from 0 and the label from 1, so index 2 reads #3. The payment further
        // down takes the index unchanged.
        const std::string number = "#" + std::to_string(indexdtask + 1);
        TXTMessage->SetText(Txt(text::TaskCompletedMessage) + " \"" + Txt(text::DailyTaskName) + " " + number + "\"");
        TXTDTaskIndex->SetText(number);
        IMGTaskImage->sprite = SPTDTaskSprite;
        // Hides the item panel that an epic task may have left visible.
        OBJRewardItemPanel->SetActive(false);
        IDRewardItem = "None";
    }
    // The daily task's gold is the task's own, paid and saved at once.
    if (typetask != TaskTypeEnums::Epic) GameActions::PayDailyTaskGold(indexdtask);
    if (AudioFX) {
        // SoundFX is read as a percentage, so 70 gives a volume of 0.7. The cast comes before the
        // division, so a whole-number setting is not cut down to 0.
        AudioFX->volume = static_cast<float>(StaticInstance::SoundFX) / 100.0f;
        AudioFX->PlayOneShot(ACCoins);
    }
}

void TaskCopletedWindow::CloseWindow() {
    // The callback takes the place of hiding, so it has to hide the window itself. Without one,
    // the root is switched off, and the shade and panel go with it.
    if (OpenCloseSubWindows) OpenCloseSubWindows();
    else node().SetActive(false);
}

}  // namespace quillmere
