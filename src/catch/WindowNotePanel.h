#pragma once
// The coloured note line inside a catch window ("Your cage is full!"): a strip with a text in
// one of a few note colours and a button of its own beside it. It behaves like the shared note
// line of the other screens, which it holds (text number and colour index).
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;
class Image;
class Button;
class NOTEPanel;

class WindowNotePanel : public Behaviour {
public:
    // Builds the strip `name` at `at` (top-left in the parent) with the button `buttonName`
    // captioned with text `buttonText` at its right end. Hidden until SetPanel.
    static WindowNotePanel& Build(Node& parent, const std::string& name, Vec2 at, Vec2 size,
                                  const std::string& buttonName, int buttonText, const std::string& sprite);

    // Shows the strip with text `indexstring` tinted with note colour `indexcolor`.
    void SetPanel(int indexstring, int indexcolor);
    void Hide();
    // Rewrites the button caption in the current language.
    void RefreshButton();

    NOTEPanel* Line = nullptr;  // the shared note line: picture and text
    Image* IMGNOTEImage = nullptr;
    Text* TXTNOTEText = nullptr;
    Text* TXTButton = nullptr;
    Button* BUTButton = nullptr;
    int ButtonTextIndex = 0;
};

}  // namespace quillmere
