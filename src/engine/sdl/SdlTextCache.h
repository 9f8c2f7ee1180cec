#pragma once
// Fonts per pixel size and rendered text runs, both kept so that a screen that does not change
// never renders its text again. Text is rendered white and coloured when drawn, so one texture
// serves every colour of the same run.
#include <SDL.h>

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/sdl/SdlHandles.h"

namespace quillmere::sdl {

class SdlTextCache {
public:
    SdlTextCache(SDL_Renderer* renderer, size_t maxTextures = 600);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    bool ok() const { return ok_; }
    // Font at this pixel size (null when no font file could be opened).
    TTF_Font* Font(int pixelSize, bool bold);
    // Width in pixels of the run at that size.
    int Width(std::string_view utf8, int pixelSize, bool bold);
    int LineSkip(int pixelSize);

    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    // The run rendered white; texture null for empty or unrenderable text.
    Entry Get(std::string_view utf8, int pixelSize, bool bold);

    size_t TextureCount() const { return lru_.size(); }

    // The font files used, found in the runtime folder or the system's DejaVu folder.
    static std::filesystem::path FindFont(bool bold);

private:
    struct Cached {
        std::string key;
        TexturePtr texture;
        int w = 0, h = 0;
    };
    SDL_Renderer* renderer_;
    size_t maxTextures_;
    bool ok_ = false;
    bool ttfStarted_ = false;
    std::filesystem::path regular_, bold_;
    std::map<std::pair<int, bool>, FontPtr> fonts_;
    std::list<Cached> lru_;  // most recently used first
    std::unordered_map<std::string, std::list<Cached>::iterator> index_;
};

}  // namespace quillmere::sdl
