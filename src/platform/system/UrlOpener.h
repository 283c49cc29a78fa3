#pragma once
// Opens a web or mail address with the system: only http, https and mailto addresses are handed
// over; anything else (file:, javascript:, a bare path, text with control characters) is
// refused and logged.

#include <string>
#include <string_view>

namespace wp {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Hands `url` to the system when it is allowed; returns whether it was handed over and opened.
    bool Open(std::string_view url);
    // Whether `url` is an http or https address with a host, or a mailto address with a recipient.
    static bool IsAllowed(std::string_view url);

protected:
    // Opens an address that passed the check; returns whether the system accepted it.
    virtual bool Launch(const std::string& url) = 0;
};

}  // namespace wp
