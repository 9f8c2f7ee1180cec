/*
 * Checks the link filter, the start of the external opener and the simple device flags. OpenLink
 * first judges the address and only then hands it to the opener, which most tests here replace
 * with a lambda or a script, so no browser starts. Tests that change PATH put the old value back
 * before they check anything, because the environment is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "PlatformTestSupport.h"
#include "engine/platform/Device.h"
#include "engine/platform/TextFile.h"

using namespace quillmere;
using testing_support::LogCapture;
using testing_support::TempFolder;

TEST(Device, OpensOnlyWebLinksAndPassesThemUnchanged) {
    struct Case {
        std::string url;
        bool opened;
    };
    // A link needs http or https in any letter case, then "//" and something after it, and no
    // space or line break. Shell characters are allowed, since the link is passed on as it is and
    // not through a shell.
    const Case cases[] = {
        {"https://quillmere.example/community", true},
        {"http://example.org/a?b=c&d=$(rm${IFS}-rf${IFS}~);e`x`", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"https://", false},
        {"https:example.org", false},
        {"-https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Device device;
        std::vector<std::string> opened;
        // Records what arrives, so the test can tell a refused link from one that was changed on
        // the way.
        device.SetLinkOpener([&](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        LogCapture log;
        EXPECT_EQ(device.OpenLink(c.url), c.opened);
        if (c.opened) {
            EXPECT_EQ(opened, std::vector<std::string>{c.url});
            EXPECT_TRUE(log.lines.empty());
        } else {
            // A refused link must never reach the opener, and the refusal leaves exactly one line
            // in the log.
            EXPECT_TRUE(opened.empty());
            EXPECT_EQ(log.lines.size(), 1u);
        }
    }
}

TEST(Device, AFailingOpenerIsReported) {
    Device device;
    device.SetLinkOpener([](const std::string&) { return false; });
    LogCapture log;
    EXPECT_FALSE(device.OpenLink("https://example.org"));
    EXPECT_EQ(log.lines.size(), 1u);
}

// The real opener with a stand-in xdg-open on PATH: the link must arrive as one argument, with
// nothing a shell would have expanded.
TEST(Device, XdgOpenGetsTheLinkAsASingleArgument) {
    TempFolder dir;
    auto out = dir / "args.txt";
    auto script = dir / "xdg-open";
    // Writes the argument count and the first argument to a ".part" file and then renames it. The
    // rename makes args.txt appear complete, so the waiting loop below cannot read half of it.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out.string() << ".part'\nmv '"
                          << out.string() << ".part' '" << out.string() << "'\n";
    ::chmod(script.c_str(), 0755);
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.Path().string() + ":" + oldPath).c_str(), 1);

    const std::string url = "https://example.org/a?b=$(touch${IFS}pwned)&c='d'|e;f";
    bool started = Device::OpenWithXdgOpen(url);
    ::setenv("PATH", oldPath.c_str(), 1);
    // A failed ASSERT leaves the test at once, so PATH has to be restored above this line.
    ASSERT_TRUE(started);

    // The script runs in its own process and may finish after the call has returned; the loop
    // waits up to 500 times 10 ms, which is 5 seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // "1|" is the script's argument count. Had the link been split at a special character, the
    // count or the text would differ.
    EXPECT_EQ(TextFile::Read(out), "1|" + url);
    // A shell would have run the touch inside the link and left this file in the working
    // directory.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

// PATH holds nothing but an empty folder, so no xdg-open can be found and the call has to report
// that by returning false.
TEST(Device, MissingOpenerIsAFailureNotACrash) {
    TempFolder dir;
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", dir.Path().c_str(), 1);
    LogCapture log;
    bool started = Device::OpenWithXdgOpen("https://example.org");
    ::setenv("PATH", oldPath.c_str(), 1);
    EXPECT_FALSE(started);
}

TEST(Device, FlagsAndReachabilityOverride) {
    Device device;
    EXPECT_FALSE(device.KeepScreenAwake());
    device.SetKeepScreenAwake(true);
    EXPECT_TRUE(device.KeepScreenAwake());

    EXPECT_FALSE(device.QuitRequested());
    device.RequestQuit();
    EXPECT_TRUE(device.QuitRequested());
    device.ClearQuitRequest();
    EXPECT_FALSE(device.QuitRequested());

    (void)device.IsNetworkReachable();  // the real check must simply answer
    // Once an override is set, its value is the answer in both directions, whatever the machine's
    // network is doing.
    device.SetReachabilityOverride(false);
    EXPECT_FALSE(device.IsNetworkReachable());
    device.SetReachabilityOverride(true);
    EXPECT_TRUE(device.IsNetworkReachable());

    // The capture starts only now, so the comparison below sees no lines from the calls above.
    LogCapture log;
    device.Vibrate();
    device.Vibrate();
    device.Vibrate();
    EXPECT_EQ(log.lines, std::vector<std::string>{"Vibrate"}) << "one line for the session, not one per vibration";
}
