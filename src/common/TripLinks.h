#pragma once
// What the trade screens need from the menu that holds them: the darkening background, the
// title line, the shared overlay windows and the move to the fishing scene. The menu fills one
// of these and hands it to each screen's Build; a link left empty does nothing, so a screen can
// also run on its own (the preview scene, tests).
#include <functional>
#include <string>
#include <vector>

#include "catalog/CatalogEnums.h"

namespace quillmere {

struct TripLinks {
    std::function<void()> OpenLevelGame;              // MenuLogicScript::OpenLevelGame
    std::function<void(bool)> ShowHideBGMenuWindows;  // BGMenuWindows
    std::function<void()> SetNameSubMenu;             // rewrite the title line
    std::function<void(bool)> ShowCloseLocationInfo;  // OBJLocationInfoPanel and BGMenuWindows
    std::function<void(bool)> ShowCloseLoadingItemsPanel;
    // The shared fish-list and details windows: toggle, then fill.
    std::function<void(const std::string& header, const std::vector<FishEnums>& fish)> ShowCloseInfoArrayWindow;
    std::function<void(const std::string& header, const std::string& sprite, const std::string& text)>
        ShowCloseDetailsWindow;

    void OpenLevel() const {
        if (OpenLevelGame) OpenLevelGame();
    }
    void Background(bool show) const {
        if (ShowHideBGMenuWindows) ShowHideBGMenuWindows(show);
    }
    void Title() const {
        if (SetNameSubMenu) SetNameSubMenu();
    }
    void LoadingCover(bool show) const {
        if (ShowCloseLoadingItemsPanel) ShowCloseLoadingItemsPanel(show);
    }
};

}  // namespace quillmere
