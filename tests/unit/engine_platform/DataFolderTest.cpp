/*
 * Checks where the data folder is placed, how file names are kept inside it and which files in it
 * count as the program's own. Resolve only computes a path from a flag and an environment lookup
 * passed in by the caller, so its cases need no real variables. Open, EnsureExists and File run
 * against a temporary folder that is removed at the end of the test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/platform/DataFolder.h"

using namespace quillmere;
using testing_support::LogCapture;
using testing_support::TempFolder;

TEST(DataFolder, ResolvesFromFlagThenXdgThenHome) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> env;
        std::string overrideDir;
        std::string expected;
    };
    // The order is flag, XDG_DATA_HOME, HOME and then a relative fallback. The folder name is
    // appended to the environment paths, but a flag is taken as it stands. An empty or relative
    // XDG value counts as unset.
    const Case cases[] = {
        {"XDG", {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/u"}}, "", "/x/data/quillmere"},
        {"home", {{"HOME", "/home/u"}}, "", "/home/u/.local/share/quillmere"},
        {"empty XDG", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}}, "", "/home/u/.local/share/quillmere"},
        {"relative XDG is ignored",
         {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/u"}},
         "",
         "/home/u/.local/share/quillmere"},
        {"flag wins", {{"XDG_DATA_HOME", "/x/data"}}, "/tmp/run1", "/tmp/run1"},
        {"nothing set", {}, "", "quillmere-data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Behaves like getenv: null for a variable that is not set, but an empty text for one set
        // to nothing, so both cases can be told apart. The returned pointer belongs to the case's
        // map and lives as long as the case.
        auto env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(DataFolder::Resolve(c.overrideDir, env), std::filesystem::path(c.expected));
    }
}

TEST(DataFolder, OpenCreatesMissingFoldersAndNamesFilesInside) {
    TempFolder tmp;
    auto root = tmp.Path() / "a" / "b";
    DataFolder folder = DataFolder::Open(root);
    EXPECT_TRUE(std::filesystem::is_directory(root));
    EXPECT_TRUE(folder.EnsureExists());

    // Leading slashes and ".." parts are dropped instead of followed, so the result stays under
    // root: "a/../../escape.txt" becomes escape.txt. If nothing is left, as with "..", the name is
    // "unnamed".
    const std::pair<const char*, const char*> names[] = {
        {"zqkpd.txt", "zqkpd.txt"},
        {"/zqkpd.txt", "zqkpd.txt"},  // the save name carries a leading slash
        {"//prefs.json", "prefs.json"},
        {"logs/quillmere.log", "logs/quillmere.log"},
        {"../escape.txt", "escape.txt"},
        {"a/../../escape.txt", "escape.txt"},
        {"..", "unnamed"},
    };
    LogCapture log;
    for (const auto& [name, inside] : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(folder.File(name), root / inside);
    }
}

TEST(DataFolder, AFolderThatCannotBeMadeIsLoggedNotThrown) {
    TempFolder tmp;
    // A regular file stands where a parent folder is needed, so creation fails whatever rights the
    // test runs with.
    std::ofstream(tmp / "file") << "x";
    LogCapture log;
    DataFolder folder(tmp.Path() / "file" / "sub");
    EXPECT_FALSE(folder.EnsureExists());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(DataFolderOwnFiles, OnlyTheNamedFilesTheirTemporariesKeptCopiesAndPreviousLogAreOwn) {
    const std::vector<std::string> owned = {"zqkpd.txt", "quillmere.log"};
    struct Case {
        const char* name;
        bool own;
    };
    // A suffix counts only in its full form: ".tmp." and ".damaged-" need something after them,
    // and a bare ".tmp" is not enough. Longer names such as zqkpd.txtx must not match by their
    // beginning alone.
    const Case cases[] = {
        {"zqkpd.txt", true},
        {"zqkpd.txt.tmp.A1b2C3", true},
        {"zqkpd.txt.damaged-20260601-100000", true},
        {"quillmere.log.1", true},
        {"zqkpd.txt.tmp.", false},
        {"zqkpd.txt.damaged-", false},
        {"zqkpd.txt.2", false},
        {"zqkpd.txtx", false},
        {"photo.jpg", false},
        {"quillmere.log.tmp", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(DataFolder::IsOwnFile(c.name, owned), c.own) << c.name;
}
