// The real game started headless from the command line: what it refuses before anything starts,
// and what it tidies in its data folder when it does start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct GameRun {
    int status = -1;  // the exit status
    std::string output;
};

class GameStart : public ::testing::Test {
protected:
    void SetUp() override {
        work = fs::temp_directory_path() /
               ("quillmere-game-start-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "-" + std::to_string(getpid()));
        fs::remove_all(work);
        fs::create_directories(work);
        quit = work / "quit.txt";
        Write(quit, "quit\n");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(work, ec);
    }
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    GameRun Game(const std::string& args) {
        const fs::path out = work / "output.txt";
        std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \"" + std::string(QUILLMERE_GAME_BINARY) +
                          "\" --headless --seed 7 " + args + " > \"" + out.string() + "\" 2>&1";
        int raw = std::system(cmd.c_str());
        GameRun r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.output = Read(out);
        return r;
    }
    std::string Data(const fs::path& dir) const { return " --data-dir \"" + dir.string() + "\""; }

    fs::path work, quit;
};

}  // namespace

TEST_F(GameStart, ACatalogThatCannotBeReadStopsTheStartNamingFileRecordAndField) {
    const fs::path content = work / "content";
    fs::copy(fs::path(QUILLMERE_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    // The third rod loses its price currency.
    const fs::path rods = content / "catalog" / "rods.json";
    std::string text = Read(rods);
    const std::string field = "\"CurrencyTypePrice\"";
    std::size_t at = text.find("\"Rod_Match\"");
    ASSERT_NE(at, std::string::npos);
    std::size_t begin = text.rfind('{', at), end = text.find('}', at);
    std::string record = text.substr(begin, end - begin);
    std::size_t f = record.find(field);
    ASSERT_NE(f, std::string::npos);
    record.replace(f, field.size(), "\"CurrencyTypePriceX\"");
    text.replace(begin, end - begin, record);
    Write(rods, text);

    GameRun r = Game("--clock \"2026-06-01 10:00:00\"" + Data(work / "data") + " --content-dir \"" + content.string() +
                     "\" --script \"" + quit.string() + "\"");
    EXPECT_NE(r.status, 0);
    for (const char* part : {"cannot start", "rods.json", "Rod_Match", "CurrencyTypePrice"})
        EXPECT_NE(r.output.find(part), std::string::npos) << part << " in:\n" << r.output;
    // Nothing of the game ran: no save and no preferences were written.
    EXPECT_FALSE(fs::exists(work / "data" / "zqkpd.txt"));
    EXPECT_FALSE(fs::exists(work / "data" / "preferences.json"));
}

TEST_F(GameStart, AnEmptyClockIsRefusedRatherThanRunOnTheSystemClock) {
    GameRun r = Game("--clock \"\"" + Data(work / "data") + " --script \"" + quit.string() + "\"");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("--clock wants"), std::string::npos) << r.output;
}

TEST_F(GameStart, FreshDataRemovesOnlyTheGamesOwnFilesAndRefusesAFolderWithAnythingElse) {
    const std::vector<std::string> ours = {"zqkpd.txt",
                                           "zqkpd.txt.tmp.Ab12Cd",
                                           "zqkpd.txt.damaged-20260601-100000",
                                           "preferences.json",
                                           "settings.json",
                                           "quillmere.log",
                                           "quillmere.log.1",
                                           "device-key"};
    // A home folder: the player's own files beside the game's.
    const fs::path home = work / "home";
    for (const auto& name : ours) Write(home / name, "old");
    Write(home / "photo.jpg", "mine");
    Write(home / "notes" / "todo.txt", "mine");
    GameRun refused =
        Game("--fresh-data --clock \"2026-06-01 10:00:00\"" + Data(home) + " --script \"" + quit.string() + "\"");
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.output.find("nothing was removed"), std::string::npos) << refused.output;
    for (const auto& name : ours) EXPECT_EQ(Read(home / name), "old") << name;
    EXPECT_EQ(Read(home / "photo.jpg"), "mine");
    EXPECT_EQ(Read(home / "notes" / "todo.txt"), "mine");

    // A folder of the game's files alone is emptied and the game starts on it afresh.
    const fs::path data = work / "data";
    for (const auto& name : ours) Write(data / name, "old");
    GameRun fresh =
        Game("--fresh-data --clock \"2026-06-01 10:00:00\"" + Data(data) + " --script \"" + quit.string() + "\"");
    EXPECT_EQ(fresh.status, 0) << fresh.output;
    for (const auto& name : ours) EXPECT_NE(Read(data / name), "old") << name;

    // The local games service's database, which `make run` keeps beside them, stays as it is.
    for (const auto& name : ours) Write(data / name, "old");
    Write(data / "quillmere-server.db", "players");
    GameRun beside =
        Game("--fresh-data --clock \"2026-06-01 10:00:00\"" + Data(data) + " --script \"" + quit.string() + "\"");
    EXPECT_EQ(beside.status, 0) << beside.output;
    EXPECT_EQ(Read(data / "quillmere-server.db"), "players");
    EXPECT_NE(Read(data / "zqkpd.txt"), "old");
}

TEST_F(GameStart, TemporaryFilesOfSavesCutShortAreRemovedAtStart) {
    const fs::path data = work / "data";
    Write(data / "zqkpd.txt.tmp.Xy12Zw", "half a save");
    Write(data / "preferences.json.tmp.Qq34Rr", "half the preferences");
    Write(data / "zqkpd.txt.tmpnotes", "not ours");
    GameRun r = Game("--clock \"2026-06-01 10:00:00\"" + Data(data) + " --script \"" + quit.string() + "\"");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(fs::exists(data / "zqkpd.txt.tmp.Xy12Zw"));
    EXPECT_FALSE(fs::exists(data / "preferences.json.tmp.Qq34Rr"));
    EXPECT_TRUE(fs::exists(data / "zqkpd.txt.tmpnotes"));
}

TEST_F(GameStart, ADataFolderThatCannotBeWrittenIsToldInTheMenuAsSoonAsPlayBegins) {
    // A file where the data folder should be: nothing can be saved there.
    const fs::path notAFolder = work / "data";
    Write(notAFolder, "a file");
    const fs::path script = work / "start.txt";
    Write(script,
          "wait-active SelectLanguagePanel 2\n"
          "press EventButtonsLeftRight_1\n"
          "press ResumeLoadinSelectLanguage\n"
          "wait-active OBJPrivacyPanel 1\n"
          "press PolicyAcceptEvent\n"
          "wait-active ContinueButton 9\n"
          "press ContinueButton\n"
          "frames 2\n"
          "expect-text NoticeText Progress cannot be saved: the game's data folder cannot be written (Not a "
          "directory).\n"
          "quit\n");
    GameRun r = Game("--clock \"2026-06-01 10:00:00\"" + Data(notAFolder) + " --script \"" + script.string() + "\"");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("kept in the preference store"), std::string::npos) << r.output;
}
