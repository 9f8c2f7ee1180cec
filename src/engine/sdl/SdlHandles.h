#pragma once
// Owning handles for SDL objects, so every texture, surface and font is freed exactly once.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace quillmere::sdl {

struct SdlDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, SdlDeleter>;

// Row y of a 32-bit surface's pixels.
inline std::uint32_t* PixelRow(const SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
}

}  // namespace quillmere::sdl
