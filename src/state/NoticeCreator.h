#pragma once
// The notice stack of the current scene, as the game state sees it: the scene's notice creator
// registers itself in StaticInstance::SCRNoticeCreate when it starts and removes itself when it
// goes away.
#include <string>

#include "engine/core/Math.h"

namespace quillmere {

class NoticeCreator {
public:
    virtual ~NoticeCreator() = default;
    // `sprite` is a picture's asset name; a notice that is not forced shows only while the
    // notices setting is on (the creator decides).
    virtual void CreateNotice(const std::string& sprite, Color tint, const std::string& text, bool positive,
                              bool forced) = 0;
};

}  // namespace quillmere
