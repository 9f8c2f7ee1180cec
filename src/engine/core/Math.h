/*
 * The operations return new values, except that += and -= change a Vec2 in place and Parse writes
 * to `out`. Rect has y growing downwards, with Bottom at y + h, and expects w and h not to be
 * negative. Float interpolation runs past its end points when t leaves 0..1, while colour
 * interpolation clamps t so that each channel still fits its byte.
 */
#pragma once
// Small value types shared by the whole engine: 2D vectors, rectangles and colours.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quillmere {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 Mul(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // belongs to one only, and an empty rectangle contains nothing.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    Rect Intersect(const Rect& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        // Rectangles apart give zero size, not a negative one: x 0..10 against x 20..25 has l = 20
        // and r = 10, so the width is 0.
        return {l, t, std::max(0.f, r - l), std::max(0.f, b - t)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {255, 255, 255, 255}; }
    static constexpr Color Black() { return {0, 0, 0, 255}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    constexpr Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    // Multiplies two colours channel by channel (a tint over a tint).
    constexpr Color Mul(Color o) const {
        // 255 leaves a channel unchanged. The products are ints, so they don't overflow a byte
        // before the division, which rounds down: 128 * 128 / 255 gives 64.
        return {static_cast<std::uint8_t>(r * o.r / 255), static_cast<std::uint8_t>(g * o.g / 255),
                static_cast<std::uint8_t>(b * o.b / 255), static_cast<std::uint8_t>(a * o.a / 255)};
    }
    static Color Lerp(Color a, Color b, float t) {
        t = std::clamp(t, 0.f, 1.f);
        auto mix = [t](std::uint8_t p, std::uint8_t q) {
            // q - p is a signed int, so falling channels work too; 0 to 255 at t = 0.5 gives
            // 127.5, rounded to 128.
            return static_cast<std::uint8_t>(std::lround(p + (q - p) * t));
        };
        return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
    }
    // "#RRGGBB" or "#RRGGBBAA"; false when the text is not a colour.
    static bool Parse(const char* text, Color& out);
};

inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace quillmere
