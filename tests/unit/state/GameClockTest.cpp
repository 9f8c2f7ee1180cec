/*
 * Drives the game's clock script by hand: a test sets or advances a fake clock, then calls the
 * second tick or the frame update itself. What follows is seen through signal counters, static
 * game state, stored preferences and recorded notices. Moving the clock alone changes nothing in
 * the script; it takes a tick to notice the new time. The tests cover the change of day and hour,
 * VIP and booster countdowns, temperature, and saving with its failure notice.
 */
#include "StateTestSupport.h"

#include "common/InstanceScript.h"
#include "engine/platform/FileOps.h"

using namespace quillmere;
using quillmere::state_test::RecordingNotices;
using quillmere::state_test::StateTest;

namespace {
// The clock's behaviour without a running app: ticks are called directly.
struct TestClock : InstanceScript {
    using InstanceScript::Start;
    using InstanceScript::Update;
};

// Stands in for a fishing scene with three booster slots. The getters return references, so the
// clock's countdown writes straight into these arrays and the test can read them afterwards.
struct FakeBoosters : BoosterTimers {
    int times[3] = {1, 5, 0};
    std::string ids[3] = {"Add_Energy", "Add_Blood", "None"};
    int iconRefreshes = 0, timeRefreshes = 0;
    int& AdditionTime(int i) override { return times[i]; }
    std::string& IDAddition(int i) override { return ids[i]; }
    bool TimersEnabled() const override { return true; }
    void SHowHideAdditionIcons() override { ++iconRefreshes; }
    void UpdateAdditionsTime() override { ++timeRefreshes; }
};

// The counters are declared before the connections that use them, and the connections after the
// script. Members are destroyed in reverse order, so the connections go first, while the script
// and the counters still exist.
class GameClock : public StateTest {
protected:
    // Parse gives an optional that is dereferenced unchecked, so the text must be a valid date and
    // time in the form used here.
    void At(const char* when) { clock->Set(*Calendar::Parse(when)); }
    TestClock script;
    int weather = 0, dayNight = 0, tasks = 0, seconds = 0;
    Connection c1 = script.WeatherUpdate.Connect([this] { ++weather; });
    Connection c2 = script.UpdateDayNight.Connect([this] { ++dayNight; });
    Connection c3 = script.UpdateDTaskWindow.Connect([this] { ++tasks; });
    Connection c4 = script.TimeUpdateUI.Connect([this] { ++seconds; });
};
}  // namespace

TEST_F(GameClock, MidnightBringsTheNextDaysTasks) {
    At("2026-03-05 23:59:30");
    script.StartGameTimer();
    EXPECT_EQ(script.CurrentTDTDate, 20260305);
    EXPECT_EQ(prefs->GetString("TDT"), "20260305");
    const auto first = TasksGetSet::UserDayTasks;
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(script.GetRealTimeText(), "23:59:30");
    // 29 ticks lead from 23:59:30 to 23:59:59, still the old day. The next one reaches 00:00:00,
    // where both the new hour and the new date take effect.
    for (int i = 0; i < 29; ++i) {
        clock->Advance(1);
        script.GameTimerSecondEvent();
    }
    EXPECT_EQ(weather + tasks, 0);
    clock->Advance(1);
    script.GameTimerSecondEvent();
    EXPECT_EQ(script.GetRealTimeText(), "00:00:00");
    EXPECT_EQ(weather, 1);
    EXPECT_EQ(tasks, 1);
    EXPECT_EQ(script.CurrentTDTDate, 20260306);
    EXPECT_EQ(prefs->GetString("TDT"), "20260306");
    EXPECT_EQ(dayNight, 0);  // night goes on
}

TEST_F(GameClock, ADateMovedBackMakesNoNewTasks) {
    // The stored date is a day ahead of the clock, as after the player moves the device's date
    // back. The one task put in by hand must survive both the start and the tick.
    prefs->SetString("TDT", "20260305");
    TasksGetSet::SetAndAddDTask(FishEnums::Lesh, 3, 1, 2);
    At("2026-03-04 10:00:00");
    script.StartGameTimer();
    EXPECT_EQ(TasksGetSet::UserDayTasks.size(), 1u);
    At("2026-03-04 11:00:00");
    script.GameTimerSecondEvent();
    EXPECT_EQ(tasks, 0);
    // The weather still changes, since it follows the hour (10 to 11) and not the stored date.
    EXPECT_EQ(weather, 1);
    // An empty list is filled even on the same day.
    TasksGetSet::UserDayTasks.clear();
    TestClock again;
    again.StartGameTimer();
    EXPECT_FALSE(TasksGetSet::UserDayTasks.empty());
}

TEST_F(GameClock, DayBeginsAtEightAndNightAtTwentyTwo) {
    At("2026-03-05 07:59:59");
    script.StartGameTimer();
    EXPECT_FALSE(script.GetDayOrNight());
    clock->Advance(1);
    script.GameTimerSecondEvent();
    EXPECT_TRUE(script.GetDayOrNight());
    EXPECT_EQ(dayNight, 1);
    // A further second within the day must not signal again: the event marks the change, not the
    // state.
    clock->Advance(1);
    script.GameTimerSecondEvent();
    EXPECT_EQ(dayNight, 1);
    // Jumping from morning to 21:59:59 stays within the day, so the count remains 1 until the tick
    // at 22:00:00.
    At("2026-03-05 21:59:59");
    script.GameTimerSecondEvent();
    EXPECT_EQ(dayNight, 1);
    clock->Advance(1);
    script.GameTimerSecondEvent();
    EXPECT_FALSE(script.GetDayOrNight());
    EXPECT_EQ(dayNight, 2);
    // At night index 0 gives the moon picture, while rain keeps its own. An index with no weather
    // behind it gives an empty name.
    EXPECT_EQ(script.GetWeatherSprite(0), script.WeatherMoonSprite);
    EXPECT_EQ(script.GetWeatherSprite(2), script.WeatherRainSprite);
    EXPECT_EQ(script.GetWeatherSprite(9), "");
}

TEST_F(GameClock, VipRunsDownOnlyWhenNotPausedAndEndsWithOneNotice) {
    RecordingNotices notices;
    script.StartGameTimer();
    StaticInstance::VIPTime = 2;
    StaticInstance::VIPTimePaused = true;
    script.GameTimerSecondEvent();
    EXPECT_EQ(StaticInstance::VIPTime, 2);
    StaticInstance::VIPTimePaused = false;
    // Four ticks for two seconds left: 2, 1, 0, and then two more that must neither go below zero
    // nor repeat the notice.
    for (int i = 0; i < 4; ++i) script.GameTimerSecondEvent();
    EXPECT_EQ(StaticInstance::VIPTime, 0);
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0].text, StaticInstance::GetlocalisedString(99));
    EXPECT_EQ(notices.shown[0].tint, DefaultAndSetGame::GoldColor);
    EXPECT_FALSE(notices.shown[0].positive);
    StaticInstance::VIPTime = 99333;  // permanent VIP never runs down
    script.GameTimerSecondEvent();
    EXPECT_EQ(StaticInstance::VIPTime, 99333);
}

TEST_F(GameClock, BoosterTimersRunOnlyWithAFishingScene) {
    FakeBoosters boosters;
    script.StartGameTimer();
    // With no scene attached this tick leaves the boosters alone, so the first slot still has its
    // 1 second.
    script.GameTimerSecondEvent();
    EXPECT_EQ(boosters.times[0], 1);
    script.SetGameLogic(&boosters);
    // One tick covers three cases: 1 becomes 0 and the slot's id turns to "None", 5 becomes 4 and
    // keeps its id, and an empty slot stays at 0 instead of going to -1. The icons are refreshed
    // once, for the slot that ended.
    script.GameTimerSecondEvent();
    EXPECT_EQ(boosters.times[0], 0);
    EXPECT_EQ(boosters.ids[0], "None");
    EXPECT_EQ(boosters.times[1], 4);
    EXPECT_EQ(boosters.ids[1], "Add_Blood");
    EXPECT_EQ(boosters.times[2], 0);
    EXPECT_EQ(boosters.iconRefreshes, 1);
    EXPECT_EQ(boosters.timeRefreshes, 1);
}

TEST_F(GameClock, TemperatureFollowsTheHourRainAndTheOffset) {
    // The first location of the catalog with rain among its possible weathers, and one without.
    auto cat = StaticCatalog::GameCatalog;
    StaticInstance::RollLocationWeather();
    ASSERT_EQ(StaticInstance::LocationWeather.size(), cat->Locations.size());
    for (std::size_t i = 0; i < cat->Locations.size(); ++i) {
        const auto& possible = cat->Locations[i].LocationWeather;
        if (!possible.empty())
            EXPECT_NE(std::find(possible.begin(), possible.end(), StaticInstance::LocationWeather[i]), possible.end());
    }
    EXPECT_EQ(StaticInstance::GetLocationWeather("NoSuchPlace"), WeatherEnum::Cloudy);

    const std::string id = cat->Locations[0].ID;
    const float lo = cat->Locations[0].MinTemperature, hi = cat->Locations[0].MaxTemperature;
    // Both offsets are set by hand so that the expected temperatures can be worked out from the
    // catalog's limits.
    script.RandomAddMinusTemp = 0.5f;
    script.RandomMinusRainTemp = 4.0f;
    struct Case {
        int hour;
        WeatherEnum weather;
        float expected;
    };
    // The highest temperature falls at 18 and the lowest at 6. Hour 30 gives the same as hour 6
    // (30 - 24), so hours past midnight wrap round. Rain takes its 4 degrees off after the offset
    // is added.
    const Case cases[] = {
        {18, WeatherEnum::Sunny, hi + 0.5f},
        {6, WeatherEnum::Cloudy, lo + 0.5f},
        {18, WeatherEnum::Rain, hi + 0.5f - 4.0f},
        {30, WeatherEnum::Sunny, lo + 0.5f},
    };
    for (const auto& c : cases) {
        StaticInstance::LocationWeather[0] = c.weather;
        script.RealTimeHH = c.hour;
        // Rounding to one decimal can move the result by up to 0.05, hence the tolerance just
        // above that.
        EXPECT_NEAR(script.GetLocationTemperature(id), c.expected, 0.051f) << c.hour;
    }

    // A place of 10 to 20 degrees: the result is rounded to one decimal, halves to the even one.
    auto mild = std::make_shared<Catalog>(*cat);
    // The limits are changed in a copy, so the catalog that cat points to keeps its values.
    mild->Locations[0].MinTemperature = 10.0f;
    mild->Locations[0].MaxTemperature = 20.0f;
    StaticCatalog::SetGameCatalog(mild);
    StaticInstance::LocationWeather[0] = WeatherEnum::Sunny;
    struct Rounded {
        int hour;
        float offset, expected;
    };
    // At hour 6 the base is 10: with 0.25 it is 10.25, which goes to 10.2, and with -0.25 it is
    // 9.75, which goes to 9.8, the even digit both times. Hour 4 gives 10.5, already above the
    // minimum reached at 6.
    for (const Rounded r :
         {Rounded{18, 0.5f, 20.5f}, {6, 0.25f, 10.2f}, {6, -0.25f, 9.8f}, {6, 0.35f, 10.4f}, {4, 0.0f, 10.5f}}) {
        script.RealTimeHH = r.hour;
        script.RandomAddMinusTemp = r.offset;
        EXPECT_FLOAT_EQ(script.GetLocationTemperature(id), r.expected) << r.hour << " " << r.offset;
    }
}

TEST_F(GameClock, PauseAndQuitSaveTheProfile) {
    StaticInstance::SaveAllowed = true;
    StaticInstance::SetDefaultProfile();
    // The file is removed before the pause and again before the quit, so finding it afterwards
    // proves that each of the two wrote it.
    std::filesystem::remove(JsonSaveLoad::SavePath());
    script.OnApplicationPause(true);
    EXPECT_TRUE(JsonSaveLoad::SaveFileExists());
    EXPECT_FALSE(Platform::GetDevice().KeepScreenAwake());
    script.OnApplicationPause(false);
    EXPECT_TRUE(Platform::GetDevice().KeepScreenAwake());
    std::filesystem::remove(JsonSaveLoad::SavePath());
    script.OnApplicationQuit();
    EXPECT_TRUE(JsonSaveLoad::SaveFileExists());
}

// Saves are written on a thread of their own: a write that fails there is told on the next frame,
// not at the next save or the next second.
TEST_F(GameClock, AFailedWriteIsToldOnTheFrameAfterIt) {
    RecordingNotices notices;
    At("2026-03-05 10:00:00");
    script.StartGameTimer();
    StaticInstance::SetDefaultProfile();
    StaticInstance::SaveAllowed = true;
    JsonSaveLoad::StartWriter();
    // The failure is put in the rename step and installed before SaveProfile, so that the writer
    // thread meets it on this save.
    FailingFileOps failRename(FileOps::Step::Rename, 1);
    JsonSaveLoad::SetFileOpsForTests(&failRename);
    StaticInstance::SaveProfile();
    // Waiting for the writer makes the order certain: the write has failed before Update looks for
    // it. No second tick is called, so the notice can only come from the frame update.
    JsonSaveLoad::FlushWriter();  // the writer has tried, within the same second
    ASSERT_TRUE(failRename.Failed());
    script.Update();
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_NE(notices.shown[0].text.find("rename failed"), std::string::npos) << notices.shown[0].text;
    // The failure is told once; a later frame must not show it again.
    script.Update();
    EXPECT_EQ(notices.shown.size(), 1u);
    // The hook points at a local object, so it is taken out before that object is destroyed.
    JsonSaveLoad::SetFileOpsForTests(nullptr);
}
