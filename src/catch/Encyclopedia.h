#pragma once
// The encyclopedia page of one species: its name and picture, the heaviest it grows, whether
// it can be a trophy, whether it is a predator, and the article about it, which scrolls.
#include <functional>
#include <string>

#include "catalog/CatalogEnums.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;
class Image;
class VerticalScrollBox;

class Encyclopedia : public Behaviour {
public:
    // Builds the page as a window named `name` under `parent` (hidden). Its close control
    // `closeName` hides it, or calls `onClose` when one is set (the scene's window toggle).
    static Encyclopedia& Create(Node& parent, const std::string& name = "OBJFishWiki",
                                const std::string& closeName = "ShowCloseFishWiki", bool ownShade = true);

    void SetWindow(FishEnums fishid);
    // The window node to show and hide.
    Node& Root() const { return node(); }

    std::function<void()> onClose;

    Text *OBJHeaderText = nullptr, *OBJMaxWeightText = nullptr, *OBJMaxWeightValue = nullptr;
    Text *OBJPossiblyTrophyText = nullptr, *OBJPossiblyTrophyValue = nullptr;
    Text *OBJPredatorFishText = nullptr, *OBJPredatorFishValue = nullptr, *OBJWikiInfoFishValue = nullptr;
    Image* OBJFishImage = nullptr;
    VerticalScrollBox* ScrollBox = nullptr;
    Node* WikiEntry = nullptr;

protected:
    void LateUpdate() override;

private:
    bool measure_ = false;
};

}  // namespace quillmere
