// Which OpenGL renderer strings name a rasteriser that runs on the CPU (the game then draws with
// SDL's software renderer instead).
#include <gtest/gtest.h>

#include "engine/sdl/SdlBackend.h"

using quillmere::sdl::IsSoftwareRasteriser;

TEST(RendererChoice, SoftwareRasterisersAreToldFromGraphicsCards) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"Google SwiftShader", true},
        {"GDI Generic", true},
        {"LLVMPIPE (LLVM 17)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"virgl (Intel(R) Iris(R) Xe Graphics)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}
