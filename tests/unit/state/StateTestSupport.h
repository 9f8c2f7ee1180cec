#pragma once
// A fresh player state for every test: a temporary data folder with its preference store, a
// virtual clock, a seeded random source, the authored catalog and both language tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalog/CatalogLoader.h"
#include "catalog/StaticCatalog.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "state/DefaultAndSetGame.h"
#include "state/JsonSaveLoad.h"
#include "state/Languages.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

namespace quillmere::state_test {

// The catalog is read from the source tree on the first call and then shared by all tests of the
// process, which is why it is handed out as const.
inline std::shared_ptr<const Catalog> AuthoredCatalog() {
    static std::shared_ptr<const Catalog> catalog = [] {
        auto r = CatalogLoader::LoadFromDirectory(std::filesystem::path(QUILLMERE_SOURCE_DIR) / "content/catalog");
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda must
        // return a catalog.
        EXPECT_TRUE(r.Ok()) << r.Message();
        return std::shared_ptr<const Catalog>(r.catalog);
    }();
    return catalog;
}

// Also loaded once and shared. Tests compare the lookups of StaticInstance against this same
// object.
inline std::shared_ptr<const Languages> AuthoredLanguages() {
    static std::shared_ptr<const Languages> l =
        Languages::LoadFromFolder(std::filesystem::path(QUILLMERE_SOURCE_DIR) / "content/lang");
    return l;
}

// A copy of the authored catalog, to change a record of.
inline std::shared_ptr<Catalog> CatalogCopy() { return std::make_shared<Catalog>(*AuthoredCatalog()); }

// The record of the good `id` of `kind` in `catalog` (nullptr for none), to change its price.
inline Merch* GoodIn(Catalog& catalog, UserInventoryEnums kind, std::string_view id) {
    auto first = [id](auto& list) -> Merch* {
        for (auto& r : list)
            if (r.ID == id) return &r;
        return nullptr;
    };
    switch (kind) {
        case UserInventoryEnums::Baits: return first(catalog.Baits);
        case UserInventoryEnums::Hooks: return first(catalog.Hooks);
        case UserInventoryEnums::Floats: return first(catalog.Floats);
        case UserInventoryEnums::Wobblers: return first(catalog.Wobblers);
        case UserInventoryEnums::FLines: return first(catalog.FLines);
        case UserInventoryEnums::Reels: return first(catalog.Reels);
        case UserInventoryEnums::Rods: return first(catalog.Rods);
        case UserInventoryEnums::Additions: return first(catalog.Additions);
        default: return nullptr;
    }
}

// Stands in for the scene's notice stack (StaticInstance::SCRNoticeCreate) while it lives, until
// a scene's own stack starts.
struct RecordingNotices : NoticeCreator {
    struct Notice {
        std::string sprite;
        Color tint;
        std::string text;
        bool positive, forced;
    };
    std::vector<Notice> shown;
    void CreateNotice(const std::string& sprite, Color tint, const std::string& text, bool positive,
                      bool forced) override {
        shown.push_back({sprite, tint, text, positive, forced});
    }
    CurrentInstance<NoticeCreator> current{*this};
};

class StateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-state-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place, so it needs a writable copy that ends in a null
        // character.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        ASSERT_NE(::mkdtemp(buffer.data()), nullptr);
        folder = buffer.data();
        // Tests rely on this moment: the start date "05.03.2026" in a record comes from it.
        clock = std::make_shared<VirtualClock>(*Calendar::Parse("2026-03-05 12:00:00"));
        Platform::SetClock(clock);
        Platform::SetRandom(std::make_shared<Random>(1234));
        Platform::SetDataFolder(std::make_shared<DataFolder>(folder));
        OpenPreferences();
        // The sink holds a pointer to this fixture, so TearDown must put the previous sink back
        // before the fixture is destroyed.
        old_ = Log::SetSink([this](std::string_view line) { logLines.emplace_back(line); });
        Log::SetEchoToStderr(false);
        ResetState();
    }
    void TearDown() override {
        ResetState();
        // Has to follow ResetState, which installs the authored catalog again.
        StaticCatalog::SetGameCatalog(nullptr);
        Log::SetSink(old_);
        Log::SetEchoToStderr(true);
        // With an error code remove_all does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // As a fresh process would see it: every static back to its first-use default.
    void ResetState() {
        StaticInstance::ResetForTests();
        TasksGetSet::ResetForTests();
        JsonSaveLoad::ResetForTests();
        DefaultAndSetGame::ResetForTests();
        StaticCatalog::SetGameCatalog(AuthoredCatalog());
        // The tables must be in place before a language is chosen from them. Index 1 is English,
        // so tests start with English texts.
        StaticInstance::SetMassiveStringsForGame(AuthoredLanguages());
        StaticInstance::SetCurentLanguageTexts(1);
    }
    // The preference store as read back from its file (what a restarted process sees).
    void OpenPreferences() {
        prefs = std::make_shared<PreferenceStore>(folder / "prefs.json");
        Platform::SetPreferences(prefs);
    }
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
        return names;
    }
    // Counts lines that contain the part, not occurrences: a line holding it twice counts once.
    int CountLog(const std::string& part) const {
        int n = 0;
        for (const auto& l : logLines) n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    Platform::ScopedOverride services_;
    std::filesystem::path folder;
    std::shared_ptr<VirtualClock> clock;
    std::shared_ptr<PreferenceStore> prefs;
    std::vector<std::string> logLines;

private:
    Log::Sink old_;
};

}  // namespace quillmere::state_test
