// The real game started headless from the command line: what it refuses before anything starts,
// and what it tidies in its data folder when it does start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct GameRun {
    // Stays -1 when the process did not exit by itself, for example when a signal ended it, so a
    // crash can never pass as exit 0 or 2.
    int status = -1;  // the exit status
    std::string output;
};

class GameStart : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and the process id keep test programs running side by side out of each
        // other's folders.
        work = fs::temp_directory_path() /
               ("quillmere-game-start-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "-" + std::to_string(getpid()));
        // A process id can come round again, so a folder left by an earlier run is cleared before
        // use.
        fs::remove_all(work);
        fs::create_directories(work);
        quit = work / "quit.txt";
        // The shortest script there is: the game starts, reads this and quits. Tests that are only
        // about the start use it.
        Write(quit, "quit\n");
    }
    void TearDown() override {
        // The error_code form does not throw, so a folder that cannot be removed does not fail the
        // test while it is being torn down.
        std::error_code ec;
        fs::remove_all(work, ec);
    }
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        // The stream is a temporary and closes at the end of this statement, so the text is in the
        // file before a game is started on it.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& path) {
        // A file that is missing reads as an empty string, so comparing with the old text tells
        // "changed or gone" but not which of the two.
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Runs the game through the shell and waits for it to end. The arguments go into the command
    // as they are, so a caller must quote any value with spaces in it. Normal output and errors
    // land in one file, which each run overwrites.
    GameRun Game(const std::string& args) {
        const fs::path out = work / "output.txt";
        std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \"" + std::string(QUILLMERE_GAME_BINARY) +
                          "\" --headless --seed 7 " + args + " > \"" + out.string() + "\" 2>&1";
        // system returns a wait status and not the exit code; an exit with 2 has to be unpacked
        // with WEXITSTATUS before it reads as 2.
        int raw = std::system(cmd.c_str());
        GameRun r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.output = Read(out);
        return r;
    }
    // Begins with a space so that it can be put directly after other arguments.
    std::string Data(const fs::path& dir) const { return " --data-dir \"" + dir.string() + "\""; }

    fs::path work, quit;
};

}  // namespace

TEST_F(GameStart, ACatalogThatCannotBeReadStopsTheStartNamingFileRecordAndField) {
    const fs::path content = work / "content";
    // The test breaks a copy, so the content in the source tree stays whole for the other tests.
    fs::copy(fs::path(QUILLMERE_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    // The third rod loses its price currency.
    const fs::path rods = content / "catalog" / "rods.json";
    std::string text = Read(rods);
    const std::string field = "\"CurrencyTypePrice\"";
    std::size_t at = text.find("\"Rod_Match\"");
    ASSERT_NE(at, std::string::npos);
    // The record is cut out from the nearest opening brace before the id to the nearest closing
    // brace after it. This holds as long as a rod's record has no braces nested inside.
    std::size_t begin = text.rfind('{', at), end = text.find('}', at);
    std::string record = text.substr(begin, end - begin);
    std::size_t f = record.find(field);
    ASSERT_NE(f, std::string::npos);
    // The key is renamed within this one record, so the text stays valid JSON and only this rod
    // lacks the field. The error then has one record to name.
    record.replace(f, field.size(), "\"CurrencyTypePriceX\"");
    text.replace(begin, end - begin, record);
    // Write replaces the whole file, so the full text goes back and not just the changed record.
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
    // The escaped quotes reach the shell as an empty argument. Without them the option would take
    // the next word, --data-dir, as its value.
    GameRun r = Game("--clock \"\"" + Data(work / "data") + " --script \"" + quit.string() + "\"");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("--clock wants"), std::string::npos) << r.output;
}

TEST_F(GameStart, FreshDataRemovesOnlyTheGamesOwnFilesAndRefusesAFolderWithAnythingElse) {
    // One name for each form the game's own files take, including a temporary save, a damaged save
    // set aside and a rotated log. A file of a new form belongs here too, so that both halves of
    // the test cover it.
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
    // A file in a subfolder, so the check covers folders beside the game's files and not only
    // loose files.
    Write(home / "notes" / "todo.txt", "mine");
    GameRun refused =
        Game("--fresh-data --clock \"2026-06-01 10:00:00\"" + Data(home) + " --script \"" + quit.string() + "\"");
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.output.find("nothing was removed"), std::string::npos) << refused.output;
    // The refusal is all or nothing: even the files that are the game's own must still hold their
    // old text.
    for (const auto& name : ours) EXPECT_EQ(Read(home / name), "old") << name;
    EXPECT_EQ(Read(home / "photo.jpg"), "mine");
    EXPECT_EQ(Read(home / "notes" / "todo.txt"), "mine");

    // A folder of the game's files alone is emptied and the game starts on it afresh.
    const fs::path data = work / "data";
    for (const auto& name : ours) Write(data / name, "old");
    GameRun fresh =
        Game("--fresh-data --clock \"2026-06-01 10:00:00\"" + Data(data) + " --script \"" + quit.string() + "\"");
    EXPECT_EQ(fresh.status, 0) << fresh.output;
    // A file passes whether it was removed or written anew by the run, because a missing one reads
    // as empty. Only the old text surviving is wrong.
    for (const auto& name : ours) EXPECT_NE(Read(data / name), "old") << name;

    // The local games service's database, which `make run` keeps beside them, stays as it is.
    for (const auto& name : ours) Write(data / name, "old");
    // This database is not on the list above, yet it must not cause a refusal as the photo did,
    // and it must not be removed either.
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
    // Shares the beginning "zqkpd.txt.tmp" but has no dot after it. The clean-up has to match the
    // dot as well, or it would remove a file that is not a temporary save.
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
    // Any path below a plain file fails with "Not a directory", which is the reason the notice
    // quotes. Unlike a folder without write permission, this also fails for a root user.
    Write(notAFolder, "a file");
    const fs::path script = work / "start.txt";
    // Goes through the language and privacy panels into the menu and then reads the notice. The
    // expect-text line is split here only to fit: its pieces join into one script line, up to the
    // next line break.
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
    // The game must go on to a normal end: a folder that cannot be written is reported to the
    // player and does not stop play.
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("kept in the preference store"), std::string::npos) << r.output;
}

// What the command line names is checked before the game touches the disk: a refused start says
// why in one short line, exits 2, and creates or removes nothing.
TEST_F(GameStart, BadStartingPointsAreRefusedWithExitTwoBeforeAnythingIsCreated) {
    Write(work / "a-file", "not a folder");
    // Long enough that repeating it in full would break the 1000 character limit checked below. It
    // cannot grow much further: the shell gets the whole command as one argument, and Linux limits
    // a single argument to 128 KiB.
    const std::string longName(100000, 'L');
    struct Case {
        std::string args;
        // Any part of the message is enough. For the long name only its first letters are
        // expected, since the rest is cut.
        std::string says;
    };
    const Case cases[] = {
        {"--clock \"2026-13-40 10:00:00\"", "--clock wants \"YYYY-MM-DD HH:MM:SS\", not \"2026-13-40 10:00:00\""},
        {"--clock soon", "--clock wants"},
        {"--scene Level01 --location Location_99", "the catalog has no location \"Location_99\" (its "},
        {"--location " + longName, "the catalog has no location \"LLLL"},
        {"--assets-dir /nonexistent", "--assets-dir: /nonexistent does not exist"},
        {"--assets-dir \"" + (work / "a-file").string() + "\"", "a-file is not a folder"},
        {"--content-dir /nonexistent", "--content-dir: /nonexistent does not exist"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets a folder name of its own, and the test never creates it. If it exists
        // after the run, the refused start made it.
        const fs::path data = work / ("data-" + std::to_string(n++));
        GameRun r = Game(c.args + Data(data) + " --script \"" + quit.string() + "\"");
        // Exactly 2 and not just any failure, so a crash or a failure later in the start does not
        // count as a refusal.
        EXPECT_EQ(r.status, 2) << c.args.substr(0, 80) << "\n" << r.output.substr(0, 500);
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output.substr(0, 500);
        EXPECT_LT(r.output.size(), 1000u) << "a long name is cut in the message";
        EXPECT_FALSE(fs::exists(data)) << c.args.substr(0, 80) << ": the refused start made its data folder";
    }
    // --fresh-data with a refused clock removes nothing and starts no log.
    const fs::path kept = work / "kept";
    // Here the folder does exist and holds a save. The bad clock has to be noticed before
    // --fresh-data acts, or the save would be gone although the game never started.
    Write(kept / "zqkpd.txt", "the player's save");
    GameRun r = Game("--clock never" + Data(kept) + " --fresh-data --script \"" + quit.string() + "\"");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_EQ(Read(kept / "zqkpd.txt"), "the player's save");
    EXPECT_FALSE(fs::exists(kept / "quillmere.log"));
}

// SIGTERM or SIGINT stops a headless run as closing the window stops a window run: the game's quit
// handling writes what it keeps, and the process ends at once, not when the script would have.
TEST_F(GameStart, ASignalEndsAHeadlessRunAtOnceAfterTheQuitHandling) {
    const fs::path script = work / "into-the-menu.txt";
    // The screenshot tells the test that the menu is reached, so it comes before the long wait.
    // The wait of 86400 keeps the script from ending on its own, and the line after it is the one
    // that fails when the run is cut short.
    Write(script,
          "wait-active SelectLanguagePanel 2\n"
          "press EventButtonsLeftRight_1\n"
          "press ResumeLoadinSelectLanguage\n"
          "wait-active OBJPrivacyPanel 1\n"
          "press PolicyAcceptEvent\n"
          "wait-active ContinueButton 9\n"
          "press ContinueButton\n"
          "frames 2\n"
          "screenshot in-the-menu.png\n"
          "wait 86400\n"
          "frames 1\n");
    struct Case {
        int signal;
        bool scripted;
        int status;  // a script cut short fails at its next line; a free run ends as a window does
    };
    const Case cases[] = {{SIGTERM, true, 1}, {SIGINT, true, 1}, {SIGTERM, false, 0}};
    int n = 0;
    for (const Case& c : cases) {
        const fs::path data = work / ("run-" + std::to_string(n++));
        // n has already gone up, so the folder run-0 goes with the output run-1.txt. The ending
        // keeps that apart from the folder run-1 of the next case.
        const fs::path out = work / ("run-" + std::to_string(n) + ".txt");
        // The game is started directly and not through Game, which waits for the end and puts a
        // shell in between. Here the process id must be the game's own, so that the signal reaches
        // it.
        std::vector<std::string> args = {QUILLMERE_GAME_BINARY, "--headless", "--seed",     "7", "--clock",
                                         "2026-06-01 10:00:00", "--data-dir", data.string()};
        if (c.scripted) args.insert(args.end(), {"--script", script.string(), "--screenshot-dir", work.string()});
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Set after the fork, so the dummy drivers apply to the child and the test program's
            // own environment is unchanged.
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (!freopen(out.c_str(), "w", stdout) || !freopen(out.c_str(), "a", stderr)) _exit(127);
            std::vector<char*> argv;
            // The pointers lead into the strings of args, so args must not change between here and
            // execv. The list has to end with a null pointer.
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only when execv fails. _exit leaves without running the test program's exit
            // handlers in the child, and 127 differs from every status the cases expect.
            _exit(127);
        }
        // Signalled once the game is running: in the menu (its screenshot is written), or for the
        // free run once the start-up panel has started the advertisement manager.
        const auto started = [&] {
            return c.scripted ? fs::exists(work / "in-the-menu.png")
                              : Read(data / "quillmere.log").find("[ADS MANAGER] Initialize") != std::string::npos;
        };
        // Up to 1200 looks, 100 ms apart, so about two minutes for a slow start. A signal sent too
        // early would test the start-up and not the running game.
        for (int i = 0; i < 1200 && !started(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // A plain expectation, so that a failure still goes on to signal the process and collect
        // it, and no game is left running.
        EXPECT_TRUE(started()) << Read(out);
        // The scripted cases share this file name. Left in place, it would make the next scripted
        // case look started at once.
        fs::remove(work / "in-the-menu.png");
        kill(pid, c.signal);
        int raw = 0;
        bool ended = false;
        for (int i = 0; i < 300 && !ended; ++i) {
            // With WNOHANG waitpid returns 0 while the game still runs and its process id once it
            // has ended, so the loop can give up after 300 looks, about 30 s.
            ended = waitpid(pid, &raw, WNOHANG) == pid;
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // This comes before the assertions because a failed ASSERT leaves the test: the process
        // has to be killed and collected first.
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, &raw, 0);
        }
        ASSERT_TRUE(ended) << "signal " << c.signal << ": the run went on for 30 s";
        // A process ended by the signal itself has no exit status. Passing here shows that the
        // game caught the signal and left by its own way.
        ASSERT_TRUE(WIFEXITED(raw)) << "signal " << c.signal << ": killed instead of quitting";
        EXPECT_EQ(WEXITSTATUS(raw), c.status) << Read(out);
        EXPECT_NE(Read(out).find("Asked to stop (SIGTERM or SIGINT): saving and quitting"), std::string::npos);
        if (c.scripted) {
            // The language and the accepted policy, kept by the quit handling.
            const std::string prefs = Read(data / "preferences.json");
            // Both values were set by the script's button presses a moment before, so finding them
            // in the file shows that the run's choices were kept although it was cut short.
            EXPECT_NE(prefs.find("\"Lng\""), std::string::npos) << prefs;
            EXPECT_NE(prefs.find("\"PP1\""), std::string::npos) << prefs;
            EXPECT_TRUE(fs::exists(data / "zqkpd.txt"));
        }
    }
}
