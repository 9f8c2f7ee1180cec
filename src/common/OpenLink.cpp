#include "common/OpenLink.h"

#include "engine/platform/Platform.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

// Tries the device first; the fallback notice is forced, so it appears even when
// StaticInstance::Notice is off, but it needs a current notice stack.
void OpenLinkOrTell(const std::string& url) {
    if (Platform::GetDevice().OpenLink(url)) return;
    if (StaticInstance::SCRNoticeCreate)
        StaticInstance::SCRNoticeCreate->CreateNotice("ui/broken", Color::White(),
                                                      Txt(text::LinkNotOpenedNotice) + "\n" + url, false, true);
}

}  // namespace quillmere
