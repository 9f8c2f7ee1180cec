#pragma once
// One notice of the notice stack: a picture and a line on a coloured card, gone 4 seconds after
// it came (fading for the last third of a second) or when it is pressed.
#include <string>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Image;
class NoticeCreate;
class Text;
class UISoundsPlay;

class Notice : public Behaviour {
public:
    static constexpr float LifeTime = 4.0f;
    static constexpr float FadeTime = 0.35f;

    Image* NoticeImage = nullptr;
    Text* NoticeText = nullptr;
    Image* BGImage = nullptr;
    UISoundsPlay* SoundUILogic = nullptr;
    NoticeCreate* Stack = nullptr;  // laid out again when this notice goes

    void SetNotice(const std::string& sprite, Color tint, const std::string& text, Color background);
    void CloseNotice();

protected:
    void Start() override;

private:
    Routine LifeRoutine();
    void Go();
};

}  // namespace quillmere
