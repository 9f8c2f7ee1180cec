// quillmere-contact-sheet: renders every picture under an assets folder through the same SVG
// rasteriser the game uses and lays them out, labelled, in one PNG, so the art can be looked
// at as a whole and at the sizes the screens really ask for.
//
//   quillmere-contact-sheet --assets DIR --out FILE.png [--filter PREFIX] [--size N[,N...]]
//
// PREFIX is matched against the asset name (the path under DIR without ".svg", e.g.
// "fish/Ukl"). Each size gets its own square in a cell; transparent parts show a checker.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace fs = std::filesystem;
using quillmere::Log;

namespace {

// These deleters let unique_ptr release SDL and SDL_ttf objects through their own library calls,
// so the early returns in main and Rasterise free what they hold. unique_ptr skips its deleter for
// a null pointer, so a failed creation call can be wrapped at once and tested afterwards.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct TextureFree {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct RendererFree {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct FontFree {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureFree>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererFree>;
using FontPtr = std::unique_ptr<TTF_Font, FontFree>;

struct Options {
    fs::path assets;
    fs::path out;
    std::string filter;
    // Stands only when --size is absent: ParseSizes clears the list first, so a given --size
    // replaces 128 and does not add to it.
    std::vector<int> sizes{128};
    std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

void Usage() {
    std::fprintf(stderr,
                 "usage: quillmere-contact-sheet --assets DIR --out FILE.png "
                 "[--filter PREFIX] [--size N[,N...]] [--font FILE.ttf]\n");
}

// Splits at commas and accepts the list only if each part is a whole decimal number from 8 to
// 2048. On false the list may be empty or half filled, so the caller must give up, as ParseArgs
// does.
bool ParseSizes(const std::string& text, std::vector<int>& sizes) {
    sizes.clear();
    size_t start = 0;
    // The bound is <= so that a trailing comma is still noticed: in "64," start becomes 3, equal
    // to the length, the part there is empty and the list is refused.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        char* end = nullptr;
        long value = std::strtol(part.c_str(), &end, 10);
        if (part.empty() || *end != '\0' || value < 8 || value > 2048) return false;
        sizes.push_back(static_cast<int>(value));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return !sizes.empty();
}

bool ParseArgs(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the word after the option and moves the outer loop's i past it. It returns false
        // for an option that ends the command line; the chain then falls to the last else and
        // parsing fails. Because && tests the option name first, a word is consumed only on a
        // match.
        auto next = [&](std::string& value) {
            if (i + 1 >= argc) return false;
            value = argv[++i];
            return true;
        };
        std::string value;
        if (arg == "--assets" && next(value)) {
            options.assets = value;
        } else if (arg == "--out" && next(value)) {
            options.out = value;
        } else if (arg == "--filter" && next(value)) {
            options.filter = value;
        } else if (arg == "--font" && next(value)) {
            options.font = value;
        } else if (arg == "--size" && next(value)) {
            if (!ParseSizes(value, options.sizes)) {
                Log::Line("contact sheet: bad --size '" + value + "' (8..2048, comma separated)");
                return false;
            }
        } else {
            return false;
        }
    }
    return !options.assets.empty() && !options.out.empty();
}

// Asset names (path under the folder without ".svg", '/' separated), sorted.
std::vector<std::string> FindPictures(const Options& options) {
    std::vector<std::string> names;
    std::error_code ec;
    // increment reports through ec instead of throwing. The first error ends the walk and is
    // logged below, while the names found up to then are still returned.
    for (fs::recursive_directory_iterator it(options.assets, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
        fs::path rel = fs::relative(it->path(), options.assets, ec);
        // Only the last extension goes, so "a.b.svg" becomes "a.b"; main gets the path back by
        // appending ".svg".
        std::string name = rel.replace_extension().generic_string();
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test; an empty filter lets each name through.
        if (name.rfind(options.filter, 0) == 0) names.push_back(name);
    }
    if (ec) Log::Line("contact sheet: cannot read " + options.assets.string() + ": " + ec.message());
    std::sort(names.begin(), names.end());
    return names;
}

// Rasterises one SVG to fit inside size x size, keeping its proportions.
SurfacePtr Rasterise(const fs::path& file, int size) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return nullptr;
    SurfacePtr natural(IMG_LoadSizedSVG_RW(rw, 0, 0));
    // The first load has moved the read position, so the second would not start at the head of the
    // file without this.
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    int w = size;
    int h = size;
    if (natural && natural->w > 0 && natural->h > 0) {
        // The longer side takes the full size: 200x50 at 128 gives 128 x 32. The floor of 1
        // matters for very thin pictures, as 1000x5 at 128 would round down to height 0.
        if (natural->w >= natural->h) {
            h = std::max(1, size * natural->h / natural->w);
        } else {
            w = std::max(1, size * natural->w / natural->h);
        }
    }
    SurfacePtr sized(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    return sized;
}

void Checker(SDL_Renderer* renderer, const SDL_Rect& area) {
    const int step = 8;
    for (int y = area.y; y < area.y + area.h; y += step) {
        for (int x = area.x; x < area.x + area.w; x += step) {
            // Parity is counted from the area's own corner, so each box starts with a dark square
            // wherever it lies on the sheet. The min calls below clip the last squares: a width of
            // 20 is drawn as 8, 8 and 4.
            bool dark = (((x - area.x) / step) + ((y - area.y) / step)) % 2 == 0;
            Uint8 v = dark ? 150 : 190;
            SDL_SetRenderDrawColor(renderer, v, v, v, 255);
            SDL_Rect cell{x, y, std::min(step, area.x + area.w - x), std::min(step, area.y + area.h - y)};
            SDL_RenderFillRect(renderer, &cell);
        }
    }
}

void Label(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, int x, int y, int maxWidth) {
    if (!font || text.empty()) return;
    SDL_Color ink{235, 235, 235, 255};
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), ink));
    if (!surface) return;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) return;
    // Long names keep their end, which is the part that tells pictures apart.
    int w = std::min(surface->w, maxWidth);
    // For a text 200 wide and a limit of 128 the copy starts at x = 72, so the front is cut off
    // and nothing is squeezed.
    SDL_Rect src{surface->w - w, 0, w, surface->h};
    SDL_Rect dst{x, y, w, surface->h};
    SDL_RenderCopy(renderer, texture.get(), &src, &dst);
}

}  // namespace

// Returns 2 for a bad command line, 1 when nothing matches, a set-up or save step fails or a
// picture cannot be rasterised, and 0 otherwise. A failed picture does not stop the run; the sheet
// is still written.
int main(int argc, char** argv) {
    Options options;
    if (!ParseArgs(argc, argv, options)) {
        Usage();
        return 2;
    }
    std::vector<std::string> names = FindPictures(options);
    if (names.empty()) {
        Log::Line("contact sheet: no pictures under " + options.assets.string() + " matching '" + options.filter + "'");
        return 1;
    }
    if (TTF_Init() != 0) {
        Log::Line(std::string("contact sheet: SDL_ttf: ") + TTF_GetError());
        return 1;
    }
    FontPtr font(TTF_OpenFont(options.font.c_str(), 11));
    if (!font) Log::Line("contact sheet: no font at " + options.font + ", drawing without labels");

    const int pad = 6;
    const int labelHeight = 16;
    // With the single size 128 a cell is 6 + 128 + 6 = 140 wide and 6 + 128 + 16 + 6 = 156 high.
    // Small sizes are widened to 120 to leave room for the label.
    int cellWidth = pad;
    int tallest = 0;
    for (int size : options.sizes) {
        cellWidth += size + pad;
        tallest = std::max(tallest, size);
    }
    cellWidth = std::max(cellWidth, 120);
    const int cellHeight = pad + tallest + labelHeight + pad;
    // At a cell width of 140 up to 17 columns fit in 2400 pixels; 40 names then need (40 + 16) /
    // 17 = 3 rows. Cells wider than 2400 divide to 0, so the outer max keeps one column.
    const int columns = std::max(1, std::min(static_cast<int>(names.size()), 2400 / cellWidth));
    const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    const int width = columns * cellWidth;
    const int height = rows * cellHeight;

    SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!sheet) {
        Log::Line(std::string("contact sheet: cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
                  " surface: " + SDL_GetError());
        return 1;
    }
    // The renderer draws into the sheet's own pixels, so the sheet must outlive it. Being declared
    // later, the renderer is also destroyed first on the early returns.
    RendererPtr renderer(SDL_CreateSoftwareRenderer(sheet.get()));
    if (!renderer) {
        Log::Line(std::string("contact sheet: software renderer: ") + SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer.get(), 40, 44, 52, 255);
    SDL_RenderClear(renderer.get());

    int failed = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        int cx = static_cast<int>(i % columns) * cellWidth;
        int cy = static_cast<int>(i / columns) * cellHeight;
        fs::path file = options.assets / (names[i] + ".svg");
        int x = cx + pad;
        bool ok = true;
        for (int size : options.sizes) {
            SDL_Rect box{x, cy + pad, size, size};
            Checker(renderer.get(), box);
            SurfacePtr picture = Rasterise(file, size);
            if (picture) {
                TexturePtr texture(SDL_CreateTextureFromSurface(renderer.get(), picture.get()));
                if (texture) {
                    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
                    SDL_Rect dst{box.x + (size - picture->w) / 2, box.y + (size - picture->h) / 2, picture->w,
                                 picture->h};
                    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &dst);
                }
            } else {
                // The flag belongs to the picture, not the square: failing at several sizes paints
                // several red squares but counts and logs once.
                ok = false;
                SDL_SetRenderDrawColor(renderer.get(), 220, 40, 40, 255);
                SDL_RenderFillRect(renderer.get(), &box);
            }
            x += size + pad;
        }
        if (!ok) {
            ++failed;
            Log::Line("contact sheet: cannot rasterise " + file.string() + ": " + IMG_GetError());
        }
        Label(renderer.get(), font.get(), names[i], cx + pad, cy + pad + tallest + 2, cellWidth - 2 * pad);
    }
    // SDL may hold drawing commands back in a queue; presenting carries them out, so it must come
    // before the sheet's pixels are saved.
    SDL_RenderPresent(renderer.get());

    if (IMG_SavePNG(sheet.get(), options.out.string().c_str()) != 0) {
        Log::Line("contact sheet: cannot write " + options.out.string() + ": " + IMG_GetError());
        return 1;
    }
    renderer.reset();
    // The font has to be closed while SDL_ttf is still running; left to the end of main, its
    // deleter would run after TTF_Quit.
    font.reset();
    TTF_Quit();
    Log::Line("contact sheet: " + std::to_string(names.size()) + " pictures -> " + options.out.string() +
              (failed ? " (" + std::to_string(failed) + " failed)" : ""));
    return failed ? 1 : 0;
}
