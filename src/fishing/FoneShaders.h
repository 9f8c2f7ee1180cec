#pragma once
// The looks of the fishing scene's three materials, made from their named parameters:
//   background: "_NightValue" darkens the picture and brings in the "_NightEffect" picture over
//     it; "_ValueMoveWater" drifts the water layer; "_ValueCloudy" shows the two cloud layers,
//     which drift by "_MoveCloud1" and "_MoveCloud2"; "_LightningValue" lights everything up;
//     "_Overcast" (the day's weather: 0 clear .. 1 rain) greys the picture and thickens the clouds.
//   game objects and rod: "_NightValue" darkens, "_LightningValue" lights up.
#include "engine/render/Material.h"

namespace quillmere {

void BackgroundShader(const Material& m, MaterialLook& look);
void GameObjectsShader(const Material& m, MaterialLook& look);

// Where the layers lie in the backdrop's box (fractions, y down): the sky above the far shore,
// the water below it.
inline constexpr Rect kSkyArea{0, 0, 1, 0.4f};
inline constexpr Rect kWaterArea{0, 0.4f, 1, 0.6f};

}  // namespace quillmere
