// Text that has to shrink shrinks in step with its row: the menu bar, the store's page buttons,
// the continent buttons and the profile rows each keep one size in Russian at every text size,
// a long page caption takes two lines without breaking a word, and the map's names grow with the
// player's text size.
#include "MenuFixture.h"

#include <map>

#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace quillmere::testing {
namespace {

class TextSize : public MenuFixture {
protected:
    void TearDown() override {
        Text::Scale = 1;  // the text size is process-wide
        MenuFixture::TearDown();
    }
    void StartRussian(int percent) {
        prefs_->SetInt("Lng", 0);
        prefs_->SetInt("PP1", 1);
        prefs_->SetInt("Tsz", percent);
        StartGame();
        ASSERT_GE(PlayUntilActive("ContinueButton", 10), 0);
        Press("ContinueButton");
        Frames(2);
    }
    Text& Caption(const std::string& control, const std::string& child = "Label") {
        Node* n = Active(control);
        EXPECT_NE(n, nullptr) << control;
        return *n->FindChild(child)->Get<Text>();
    }
    // The sizes a row of texts was drawn at, and its members by size.
    static std::map<float, std::vector<std::string>> Sizes(const std::vector<std::pair<std::string, Text*>>& row) {
        std::map<float, std::vector<std::string>> by;
        for (const auto& [name, t] : row) by[t->DrawnSize()].push_back(name + " \"" + t->text + "\"");
        return by;
    }
    static std::string Describe(const std::map<float, std::vector<std::string>>& by) {
        std::string s;
        for (const auto& [size, names] : by) {
            s += std::to_string(size) + ":";
            for (const auto& n : names) s += " " + n;
            s += "\n";
        }
        return s;
    }
};

TEST_F(TextSize, EachRowKeepsOneSizeInRussianAtEveryTextSize) {
    for (int percent : {100, 150}) {
        SCOPED_TRACE(percent);
        StartRussian(percent);
        std::vector<std::pair<std::string, Text*>> bar, continents, pages;
        for (int i = 0; i < 10; ++i)
            if (Active("ActiveSubMenu_" + std::to_string(i)))
                bar.push_back({"menu " + std::to_string(i), &Caption("ActiveSubMenu_" + std::to_string(i))});
        for (int i = 0; i < 4; ++i)
            continents.push_back(
                {"continent " + std::to_string(i), &Caption("PressContinentButton_" + std::to_string(i))});
        app_->Render();
        EXPECT_EQ(Sizes(bar).size(), 1u) << Describe(Sizes(bar));
        EXPECT_EQ(Sizes(continents).size(), 1u) << Describe(Sizes(continents));

        Press("ActiveSubMenu_2");
        Play(0.5f);
        for (int page = 0; page < 10; ++page)
            if (Active("ActiveStoreSubMenu_" + std::to_string(page)))
                pages.push_back(
                    {"page " + std::to_string(page), &Caption("ActiveStoreSubMenu_" + std::to_string(page))});
        app_->Render();
        const auto sizes = Sizes(pages);
        ASSERT_EQ(sizes.size(), 1u) << Describe(sizes);
        // Not shrunk to a small print: the long captions take two lines instead.
        EXPECT_GE(sizes.begin()->first, 20.0f) << Describe(sizes);
        for (const auto& [name, t] : pages) {
            const Rect label = App::CanvasRectOf(t->node());
            const Rect button = App::CanvasRectOf(*t->node().parent());
            EXPECT_GE(label.x - button.x, 10.0f) << name << " touches its button's edge";
            EXPECT_GE(button.Right() - label.Right(), 10.0f) << name << " touches its button's edge";
            // No word is broken across lines: every word fits the caption's width.
            for (size_t at = 0; at <= t->text.size();) {
                size_t end = t->text.find(' ', at);
                if (end == std::string::npos) end = t->text.size();
                const std::string word = t->text.substr(at, end - at);
                EXPECT_LE(app_->renderer().TextWidth(word, t->DrawnSize(), t->bold), label.w + 0.5f)
                    << name << ": \"" << word << "\" is broken";
                at = end + 1;
            }
        }

        Press("ActiveSubMenu_6");
        Play(0.5f);
        std::vector<std::pair<std::string, Text*>> labels, values;
        for (int i = 0; i < 7; ++i) {
            const std::string row = "ProfileLine_" + std::to_string(i);
            if (!Active(row)) continue;
            labels.push_back({row, &Caption(row, "Label")});
            values.push_back({row, &Caption(row, "Value")});
        }
        app_->Render();
        EXPECT_EQ(Sizes(labels).size(), 1u) << Describe(Sizes(labels));
        EXPECT_EQ(Sizes(values).size(), 1u) << Describe(Sizes(values));
        app_.reset();
        backend_.reset();
    }
}

TEST_F(TextSize, TheMapsNamesGrowWithTheTextSize) {
    std::map<int, float> drawn;
    for (int percent : {100, 150}) {
        StartRussian(percent);
        app_->Render();
        Text& name = Caption("PressLocationButton_0", "NameLocationText");
        ASSERT_FALSE(name.text.empty());
        drawn[percent] = name.DrawnSize();
        app_.reset();
        backend_.reset();
    }
    EXPECT_GT(drawn[150], drawn[100] * 1.3f) << drawn[100] << " -> " << drawn[150];
}

}  // namespace
}  // namespace quillmere::testing
