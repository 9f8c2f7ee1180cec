#pragma once
// A picture in the world, sized by its node (world units), drawn through the scene's camera.
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class SpriteRenderer : public Behaviour {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string s) : sprite(std::move(s)) {}

    std::string sprite;
    Color color = Color::White();
    bool flipX = false;
    Material material;
    // Several pictures may share one material (the scene's game objects): it is used instead of
    // `material` while set, and must outlive this renderer.
    const Material* sharedMaterial = nullptr;
    const Material& ActiveMaterial() const { return sharedMaterial ? *sharedMaterial : material; }

    bool IsDrawable() const override { return true; }
    void Draw(Renderer& r) override;

protected:
    void Update() override;

private:
    Vec2 scroll_{0, 0};
};

}  // namespace quillmere
