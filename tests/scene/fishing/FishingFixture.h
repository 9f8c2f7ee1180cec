#pragma once
// What every fishing-scene test starts from: each static of the game back at its first-use
// default, a fresh temporary data folder, an empty preference store and the random source
// seeded with 7. Each test then sets its own clock and backend.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "catalog/StaticCatalog.h"
#include "engine/platform/Platform.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

namespace quillmere::testing {

class FishingFixtureBase : public ::testing::Test {
protected:
    // `pattern` names the folder, ending in XXXXXX (mkdtemp fills it in).
    void OpenFreshPlatform(const std::string& pattern) {
        ResetGameState();
        std::string path = (std::filesystem::temp_directory_path() / pattern).string();
        ASSERT_NE(::mkdtemp(path.data()), nullptr);
        dir_ = path;
        Platform::SetDataFolder(std::make_shared<DataFolder>(DataFolder::Open(dir_)));
        Platform::SetPreferences(std::make_shared<PreferenceStore>());
        Platform::SetRandom(std::make_shared<Random>(7));
    }
    static void ResetGameState() {
        StaticInstance::ResetForTests();
        StaticCatalog::ResetForTests();
        TasksGetSet::ResetForTests();
    }

    std::filesystem::path dir_;
};

}  // namespace quillmere::testing
