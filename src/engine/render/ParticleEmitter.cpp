/*
 * Keeps a list of live particles and draws them as dots or sprites. Update and Prewarm both go
 * through Step, which spawns falling particles, then ages, moves and removes; bursts and rings
 * enter through Emit. Positions stay in the node's space, y up for world and y down for UI, until
 * Draw takes world ones through the camera.
 */
#include "engine/render/ParticleEmitter.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/AppServices.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace quillmere {

float ParticleEmitter::Rand() {
    // Zero would stay zero through the shifts, so it marks an unseeded state; `seed` is read for
    // the first number only.
    if (state_ == 0) state_ = seed ? seed : 1;
    // xorshift32: cheap, and the same everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The low 24 bits over 2^24 give 0 up to, but not including, 1.
    return (state_ & 0xFFFFFF) / float(0x1000000);
}

void ParticleEmitter::Emit(int count) {
    const bool world = node().space() == Space::World;
    Vec2 origin = world ? node().WorldPosition() : CanvasRectOf(node()).Center();
    for (int i = 0; i < count; ++i) {
        P p{};
        p.pos = origin;
        // A ring of 4 leaves at 0, 90, 180 and 270 degrees. Other modes draw the angle from Rand,
        // so changing the order of Rand calls changes what a seed looks like.
        float angle = mode == Mode::Ring ? (6.2831853f * i / std::max(1, count)) : Rand() * 6.2831853f;
        float sp = mode == Mode::Ring ? speed : speed * (0.4f + 0.6f * Rand());
        p.vel = {std::cos(angle) * sp, std::sin(angle) * sp * (world ? 1.f : -1.f)};
        if (mode == Mode::Burst) p.vel.y = world ? std::abs(p.vel.y) : -std::abs(p.vel.y);  // splashes go up
        p.life = lifetime * (mode == Mode::Ring ? 1.f : 0.7f + 0.3f * Rand());
        p.rot = rotation + Rand() * rotationSpread;
        particles_.push_back(p);
    }
}

void ParticleEmitter::Update() { Step(services()->time().deltaTime); }

void ParticleEmitter::Prewarm(float seconds, float step) {
    // `step` must be above zero, or the loop never ends.
    for (float t = 0; t < seconds; t += step) Step(step);
}

void ParticleEmitter::Step(float dt) {
    const bool world = node().space() == Space::World;
    if (mode == Mode::Falling && rate > 0) {
        // The fraction carries over: rate 20 at 1/30 s adds 0.67, so the first step spawns none
        // and the second spawns one, leaving 0.33.
        spawnDebt_ += rate * dt;
        Rect area = world ? node().WorldRect() : CanvasRectOf(node());
        while (spawnDebt_ >= 1) {
            spawnDebt_ -= 1;
            P p{};
            p.pos = {area.x + Rand() * area.w, world ? area.y + area.h : area.y};
            p.vel = {0, world ? -speed * (0.7f + 0.6f * Rand()) : speed * (0.7f + 0.6f * Rand())};
            float fallDistance = area.h;
            // Life is the time to cross the area at the starting speed, not `lifetime`: 1080
            // pixels at 200 take 5.4 s.
            p.life = fallDistance / std::max(1.f, std::abs(p.vel.y));
            p.rot = rotation + Rand() * rotationSpread;
            p.phase = Rand() * 6.28f;
            particles_.push_back(p);
        }
    }
    for (auto& p : particles_) {
        p.age += dt;
        float g = world ? -gravity : gravity;
        p.vel.y += g * dt;
        p.pos += p.vel * dt;
        if (sway > 0) p.pos.x += std::sin(p.age * 2 + p.phase) * sway * dt;
        p.rot += spin * dt;
    }
    // Removing after ageing leaves only particles with age below life, so Draw's blend stays under
    // 1 for them.
    std::erase_if(particles_, [](const P& p) { return p.age >= p.life; });
}

void ParticleEmitter::Draw(Renderer& r) {
    const bool world = node().space() == Space::World;
    Scene* s = node().scene();
    float ppu = world && s ? s->camera().PixelsPerUnit(1080) : 1;
    Color tint = node().WorldTint();
    for (auto& p : particles_) {
        float t = p.life > 0 ? p.age / p.life : 1;
        Color c = Color::Lerp(startColor, endColor, t).Mul(tint);
        float size = Lerp(startSize, endSize, t) * ppu;
        if (mode == Mode::Ring) size = Lerp(startSize, endSize, t) * ppu;
        Vec2 at = world && s ? s->camera().WorldToCanvas(p.pos, {1920, 1080}) : p.pos;
        if (mode == Mode::Ring && sprite.empty()) {
            r.FillCircle(at, std::max(1.f, size * 0.25f), c);
            continue;
        }
        if (sprite.empty()) {
            r.FillCircle(at, std::max(0.5f, size / 2), c);
        } else {
            SpriteDraw d;
            d.dst = {at.x - size / 2, at.y - size / 2, size, size};
            d.rotation = p.rot;
            d.tint = c;
            r.DrawSprite(sprite, d);
        }
    }
}

}  // namespace quillmere
