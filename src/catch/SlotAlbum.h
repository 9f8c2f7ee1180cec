#pragma once
// One entry of the album's list: the species' picture and name (monsters in gold), the stars of
// its record catch and the favourite mark. A press selects the entry in the album.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;
class Image;
class Node;
class Text;

// The list that holds album entries.
class AlbumListOwner {
public:
    virtual ~AlbumListOwner() = default;
    virtual void SetActiveSlotButton(int indexActiveButton) = 0;
    virtual void SetGeneralWindow(int indexfish) = 0;
};

class SlotAlbum : public Behaviour {
public:
    static constexpr float Height = 112;

    int IndexButton = 0;  // position in the list
    int IndexFish = 0;    // album position of the species
    Image* OBJFishImage = nullptr;
    Text* OBJFishName = nullptr;
    std::array<Image*, 5> StarImages{};
    Node* OBJFavoriteFish = nullptr;
    Button* SelectButton = nullptr;
    AlbumListOwner* SCRAlbum = nullptr;

    void SetSlot(int indexbutton, int indexfish, const std::string& fishsprite, const std::string& fishname,
                 Color TextColor, int valuestars, bool favorite);
    void ShowFavoriteIcon();
    void SetActiveButton(bool Active);
    void PressSelectButton();
    int GetIndexButton() const { return IndexButton; }
    int GetIndexFish() const { return IndexFish; }

    // Star i (from 1) opaque when the stars reach it, else dimmed.
    static void SetStars(const std::array<Image*, 5>& stars, int valuestars);

    static std::unique_ptr<Node> Make(int index, float width, AlbumListOwner& owner);

protected:
    void Update() override;

private:
    float pulse_ = 0;  // the favourite mark's little bounce when it is set
};

}  // namespace quillmere
