// The remote-configuration answer: whatever the service (or anyone on the way) sends.

#include "FuzzSupport.h"
#include "services/RemoteConfigAnswer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wp::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const wp::RemoteConfigAnswer answer = wp::RemoteConfigAnswer::Parse(wp::fuzz::Text(data, size));
    if (!answer.Why().empty() && !answer.GetValues().empty()) std::abort();
    return 0;
}
