#pragma once
// The analytics events the game reports; the analytics wrapper provides the three forms.

#include <cstdint>
#include <string_view>

namespace wp {

class AnalyticsLog {
public:
    virtual ~AnalyticsLog() = default;
    // An event without parameter.
    virtual void LogEvent(std::string_view eventName) = 0;
    // An event with one text parameter.
    virtual void LogEvent(std::string_view eventName, std::string_view paramName,
                          std::string_view param) = 0;
    // An event with one integer parameter.
    virtual void LogEvent(std::string_view eventName, std::string_view paramName,
                          std::int32_t param) = 0;
};

}  // namespace wp
