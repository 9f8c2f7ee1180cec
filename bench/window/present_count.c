/* Counts the frames a program shows through SDL, for the window bench: loaded with LD_PRELOAD
 * into the game and into the peer alike, it adds one to a counter in the file named by
 * PRESENT_COUNT_FILE at every SDL_RenderPresent, SDL_UpdateWindowSurface(Rects) and
 * SDL_GL_SwapWindow the program calls (SDL's own calls inside the library are not seen), and
 * writes the name of every renderer the program opens to PRESENT_COUNT_FILE.renderer. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Window SDL_Window;
typedef struct {
    const char* name;
    uint32_t flags, num_texture_formats, texture_formats[16];
    int max_texture_width, max_texture_height;
} RendererInfo;

static volatile uint64_t* counter;

static void count(void) {
    if (!counter) {
        const char* file = getenv("PRESENT_COUNT_FILE");
        int fd = file ? open(file, O_RDWR | O_CREAT, 0644) : -1;
        if (fd < 0 || ftruncate(fd, sizeof(uint64_t)) != 0) return;
        void* p = mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        close(fd);
        if (p == MAP_FAILED) return;
        counter = p;
    }
    __atomic_add_fetch(counter, 1, __ATOMIC_RELAXED);
}

typedef void (*PresentFn)(SDL_Renderer*);
typedef int (*UpdateFn)(SDL_Window*);
typedef int (*UpdateRectsFn)(SDL_Window*, const void*, int);
typedef void (*SwapFn)(SDL_Window*);
typedef SDL_Renderer* (*CreateFn)(SDL_Window*, int, uint32_t);
typedef int (*InfoFn)(SDL_Renderer*, RendererInfo*);

#define NEXT(name, type)     \
    static type next;        \
    if (!next) next = (type)dlsym(RTLD_NEXT, name)

void SDL_RenderPresent(SDL_Renderer* r) {
    NEXT("SDL_RenderPresent", PresentFn);
    next(r);
    count();
}

int SDL_UpdateWindowSurface(SDL_Window* w) {
    NEXT("SDL_UpdateWindowSurface", UpdateFn);
    int status = next(w);
    count();
    return status;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* w, const void* rects, int n) {
    NEXT("SDL_UpdateWindowSurfaceRects", UpdateRectsFn);
    int status = next(w, rects, n);
    count();
    return status;
}

void SDL_GL_SwapWindow(SDL_Window* w) {
    NEXT("SDL_GL_SwapWindow", SwapFn);
    next(w);
    count();
}

SDL_Renderer* SDL_CreateRenderer(SDL_Window* w, int index, uint32_t flags) {
    NEXT("SDL_CreateRenderer", CreateFn);
    SDL_Renderer* r = next(w, index, flags);
    static InfoFn info;
    if (!info) info = (InfoFn)dlsym(RTLD_NEXT, "SDL_GetRendererInfo");
    const char* file = getenv("PRESENT_COUNT_FILE");
    RendererInfo ri = {0};
    if (r && info && file && info(r, &ri) == 0 && ri.name) {
        char path[4096];
        snprintf(path, sizeof path, "%s.renderer", file);
        FILE* f = fopen(path, "a");
        if (f) {
            fprintf(f, "%s\n", ri.name);
            fclose(f);
        }
    }
    return r;
}
