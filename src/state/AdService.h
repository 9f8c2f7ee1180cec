#pragma once
// What the game needs of a rewarded-video advertisement service: whether it runs here,
// initialisation with a game id, loading and showing one placement, and its answers, which
// arrive on the game's update thread through the listener.
#include <string>

namespace quillmere {

enum class AdError { Unknown, InternalError, AdBlocker, InvalidArgument, NotReady, NoFill, VideoPlayerError, Timeout };
enum class AdCompletion { Skipped, Completed, Unknown };

const char* AdErrorName(AdError e);
const char* AdCompletionName(AdCompletion c);

class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdError error, const std::string& message) = 0;
    virtual void OnAdLoaded(const std::string& placement) = 0;
    virtual void OnAdLoadFailed(const std::string& placement, AdError error, const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placement) = 0;
    virtual void OnShowClick(const std::string& placement) = 0;
    virtual void OnShowComplete(const std::string& placement, AdCompletion state) = 0;
    virtual void OnShowFailed(const std::string& placement, AdError error, const std::string& message) = 0;
};

class AdService {
public:
    virtual ~AdService() = default;
    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode, AdListener* listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(const std::string& placement) = 0;
    virtual void Show(const std::string& placement) = 0;
};

}  // namespace quillmere
