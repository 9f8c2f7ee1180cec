#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

using namespace quillmere;

TEST(Log, LinesReachTheSinkInOrder) {
    std::vector<std::string> lines;
    auto old = Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    Log::Line("[JSON] Main save file loaded");
    Log::Line("second");
    Log::SetSink(old);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[JSON] Main save file loaded");
    EXPECT_EQ(lines[1], "second");
}
