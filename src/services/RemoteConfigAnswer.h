#pragma once
// The answer of the remote-configuration service read into its values: a JSON object of key to
// text. Whatever else the answer holds is refused or skipped, never trusted.

#include <map>
#include <string>
#include <string_view>

namespace wp {

class RemoteConfigAnswer {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    // Reads `body`. Check Why(): empty when the answer was a JSON object.
    static RemoteConfigAnswer Parse(std::string_view body);

    // Why the answer was refused; empty when it was taken.
    const std::string& Why() const { return _why; }
    // The text values of the answer; values of other kinds are skipped, with one log line.
    const Values& GetValues() const { return _values; }
    Values TakeValues() { return std::move(_values); }

private:
    std::string _why;
    Values _values;
};

}  // namespace wp
