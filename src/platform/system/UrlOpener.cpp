#include "platform/system/UrlOpener.h"

#include "core/Log.h"

#include <algorithm>
#include <cctype>

namespace wp {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// Spaces and control characters never belong in an address; they would let one string carry
// another argument or line to whatever program the system opens the address with.
bool HasUnsafeCharacter(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

// The printable form of a refused address for the log: control bytes shown as '?', cut short.
std::string ForLog(std::string_view url) {
    std::string shown(url.substr(0, 200));
    for (char& c : shown) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = '?';
    }
    return shown;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    if (url.empty() || HasUnsafeCharacter(url)) return false;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithNoCase(url, scheme)) {
            const std::string_view rest = url.substr(scheme.size());
            const std::size_t hostEnd = rest.find_first_of("/?#");
            return hostEnd != 0 && !rest.empty();
        }
    }
    if (StartsWithNoCase(url, "mailto:")) {
        const std::string_view recipient = url.substr(7);
        return !recipient.empty() && recipient.front() != '?';
    }
    return false;
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Error("URL__ refused = " + ForLog(url));
        return false;
    }
    return Launch(std::string(url));
}

}  // namespace wp
