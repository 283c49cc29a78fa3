#pragma once
// The result of the services' dependency check: available, or why the services cannot be used.

#include <string_view>

namespace wp {

enum class DependencyStatus {
    Available,
    UnavailableMissing,      // no collector or health address is set (the shipped default)
    UnavailableInvalid,      // an address is not http or https, or the API key is unusable
    UnavailableUnreachable,  // the health endpoint did not answer in time
    UnavailableRefused,      // the health endpoint answered with an error status
    UnavailableOther,        // the check has not run or could not run
};

// The status's name as it appears in the log ("UnavailableMissing").
constexpr std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableUnreachable: return "UnavailableUnreachable";
        case DependencyStatus::UnavailableRefused: return "UnavailableRefused";
        case DependencyStatus::UnavailableOther: break;
    }
    return "UnavailableOther";
}

}  // namespace wp
