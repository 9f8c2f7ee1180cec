/*
 * Provides the desktop's side of vibration, link opening, network state and number format. A link
 * passes IsOpenableLink before OpenLink hands it to the opener, which by default starts xdg-open
 * in a detached process. The network answer is read from the interface list on each call unless an
 * override is set, while the decimal separator is read once, at construction.
 */
#include "engine/platform/Device.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <exception>
#include <locale>

#include "engine/core/Log.h"

namespace quillmere {

Device::Device() : opener_(&Device::OpenWithXdgOpen), decimalSeparator_(LocaleDecimalSeparator()) {}

char Device::LocaleDecimalSeparator() {
    try {
        // The user's locale as the environment names it; the C library's own stays "C", so
        // every other formatted number keeps its point.
        const std::locale user("");
        return std::use_facet<std::numpunct<char>>(user).decimal_point();
    } catch (const std::exception&) {
        return '.';  // an unknown locale name in the environment
    }
}

void Device::Vibrate() {
    if (vibrationLogged_) return;
    vibrationLogged_ = true;
    Log::Line("Vibrate");
}

bool Device::IsOpenableLink(std::string_view url) {
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    // Zero doubles as "no accepted scheme". A link that ends right after the scheme is refused as
    // well.
    std::size_t hostStart = startsWith("https://") ? 8 : startsWith("http://") ? 7 : 0;
    if (hostStart == 0 || url.size() == hostStart || url.size() > 2048) return false;
    for (char c : url) {
        // Without the cast, bytes above 0x7f could be negative where char is signed and would be
        // refused as control characters.
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool Device::OpenLink(std::string_view url) {
    if (!IsOpenableLink(url)) {
        Log::Line("Refused to open link \"" + std::string(url.substr(0, 200)) +
                  "\": only http and https links are opened");
        return false;
    }
    std::string link(url);
    // An empty opener counts as a failure to open.
    if (!opener_ || !opener_(link)) {
        Log::Line("Could not open link " + link);
        return false;
    }
    return true;
}

bool Device::OpenWithXdgOpen(const std::string& url) {
    // The grandchild runs xdg-open so the game never has to reap it; a close-on-exec pipe tells
    // us whether the exec itself worked.
    // Everything the child needs is made before the fork: after it only exec-safe calls.
    std::string arg = url;
    char program[] = "xdg-open";
    char* argv[] = {program, arg.data(), nullptr};
    int fds[2];
    // O_CLOEXEC makes the result readable: a successful exec closes the write end and the parent
    // reads 0 bytes, while a failed one sends its errno.
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (child == 0) {
        ::close(fds[0]);
        pid_t grandchild = ::fork();
        // The middle process exits at once, so the parent's wait is short and the grandchild is no
        // longer the game's to reap. Exit code 1 reports that the second fork failed.
        if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
        ::execvp(program, argv);
        int err = errno;
        ssize_t ignored = ::write(fds[1], &err, sizeof err);
        (void)ignored;
        ::_exit(127);
    }
    ::close(fds[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    // This ends only when every write end is closed, which is why the parent closed its own copy
    // before reading.
    do {
        got = ::read(fds[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    ::close(fds[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    if (got == static_cast<ssize_t>(sizeof execError)) {
        Log::Line(std::string("Could not start xdg-open: ") + std::strerror(execError));
        return false;
    }
    // True means that xdg-open started, not that a browser showed the link.
    return true;
}

bool Device::IsNetworkReachable() const {
    if (reachable_) return *reachable_;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // getifaddrs may list an interface without an address, leaving this pointer null.
        if (!a->ifa_addr) continue;
        int family = a->ifa_addr->sa_family;
        // Other families, such as link-layer entries, do not show that the interface has an IP
        // address.
        if (family != AF_INET && family != AF_INET6) continue;
        unsigned flags = a->ifa_flags;
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    ::freeifaddrs(list);
    return up;
}

}  // namespace quillmere
