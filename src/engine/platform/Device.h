#pragma once
// Device services of a desktop build: vibration (logged), keeping the screen awake, opening a
// link in the browser, network reachability and the quit request.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillmere {

class Device {
public:
    // Starts the desktop's opener for an already checked link; true when it was started.
    using LinkOpener = std::function<bool(const std::string& url)>;

    Device();
    virtual ~Device() = default;

    // Desktops cannot vibrate: one log line instead, the first time only (a fight vibrates
    // many times).
    virtual void Vibrate();

    void SetKeepScreenAwake(bool awake) { keepAwake_ = awake; }
    bool KeepScreenAwake() const { return keepAwake_; }

    // Opens an http or https link; anything else (or a link with spaces or control
    // characters) is refused with a log line. False when refused or the opener failed.
    bool OpenLink(std::string_view url);
    static bool IsOpenableLink(std::string_view url);
    // Replaces the opener (tests record links instead of starting a browser).
    void SetLinkOpener(LinkOpener opener) { opener_ = std::move(opener); }
    // The real opener: xdg-open with the link as its only argument, never through a shell.
    static bool OpenWithXdgOpen(const std::string& url);

    // True when any interface other than loopback is up with an address, unless overridden.
    bool IsNetworkReachable() const;
    void SetReachabilityOverride(std::optional<bool> reachable) { reachable_ = reachable; }

    // The decimal separator of the device's number format: the environment's locale unless set
    // (tests and the headless runs set it, so their texts do not depend on the machine).
    char DecimalSeparator() const { return decimalSeparator_; }
    void SetDecimalSeparator(char c) { decimalSeparator_ = c; }
    static char LocaleDecimalSeparator();

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    void ClearQuitRequest() { quitRequested_ = false; }

private:
    LinkOpener opener_;
    std::optional<bool> reachable_;
    bool keepAwake_ = false;
    bool quitRequested_ = false;
    bool vibrationLogged_ = false;
    char decimalSeparator_ = '.';
};

}  // namespace quillmere
