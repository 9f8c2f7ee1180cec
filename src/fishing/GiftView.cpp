// The New Year gift as it appears on the lake: a wrapped present bobbing at a random point in
// reach, clear of the HUD at the bottom and the panels at the top, with its ripples, its button
// and the salute it fires when taken.
#include "fishing/GameGiftScript.h"

#include "common/EffectPresets.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace quillmere {

GameGiftScript& GameGiftScript::Build(Node& layer, Camera& camera) {
    auto& random = Platform::GetRandom();
    const Vec2 onScreen{random.RangeFloat(380, 1300), random.RangeFloat(640, 790)};
    Node& gift = layer.CreateChild("NGGamePrize");
    gift.size = {190, 190};
    gift.pivot = {0.5f, 0.62f};
    auto& script = gift.AddBehaviour<GameGiftScript>();
    script.WaterPoint = camera.CanvasToWorld(onScreen, {1920, 1080});
    Node& rings = gift.CreateChild("PRTWaterRings");
    rings.Place({0.5f, 0.62f}, {0.5f, 0.5f}, {0, 0}, {8, 8});
    auto& ringFx = rings.AddBehaviour<ParticleEmitter>();
    ApplyEffect(ringFx, Effect::GiftRings);
    Node& button = gift.CreateChild("GetGiftButton");
    button.Fill();
    auto& take = button.AddBehaviour<Button>();
    Node& picture = button.CreateChild("OBJGiftRenderer");
    picture.Place({0.5f, 0.62f}, {0.5f, 0.62f}, {0, 0}, {190, 190});
    picture.AddBehaviour<Image>("ui/ng_gift_water").preserveAspect = true;
    Node& salute = gift.CreateChild("PRTSalute");
    salute.Place({0.5f, 0.4f}, {0.5f, 0.5f}, {0, 0}, {8, 8});
    auto& saluteFx = salute.AddBehaviour<ParticleEmitter>();
    ApplyEffect(saluteFx, Effect::GiftSalute);
    script.OBJGiftRenderer = &picture;
    script.PRTWaterRings = &ringFx;
    script.PRTSalute = &saluteFx;
    script.MyCanvas = &gift;
    script.BUTGetGift = &take;
    take.Keep(take.onClick.Connect([&script] { script.GetGiftButton(); }));
    return script;
}

}  // namespace quillmere
