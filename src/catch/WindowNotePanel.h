#pragma once
// The coloured note line inside a catch window ("Your cage is full!"): a strip with a text in
// one of a few note colours and a button of its own beside it. It behaves like the shared note
// line of the other screens (text number and colour index, a colour beyond the list uses the
// last one).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;
class Image;
class Button;

class WindowNotePanel : public Behaviour {
public:
    // Builds the strip `name` at `at` (top-left in the parent) with the button `buttonName`
    // captioned with text `buttonText` at its right end. Hidden until SetPanel.
    static WindowNotePanel& Build(Node& parent, const std::string& name, Vec2 at, Vec2 size,
                                  const std::string& buttonName, int buttonText);

    // Shows the strip with text `indexstring` tinted with note colour `indexcolor`.
    void SetPanel(int indexstring, int indexcolor);
    void Hide();
    // Rewrites the button caption in the current language.
    void RefreshButton();

    Image* IMGNOTEImage = nullptr;
    Text* TXTNOTEText = nullptr;
    Text* TXTButton = nullptr;
    Button* BUTButton = nullptr;
    int ButtonTextIndex = 0;
    std::vector<Color> ColorsMessage;
};

}  // namespace quillmere
