#pragma once
// A share sheet for tests: records the links it was offered.

#include "platform/system/ShareSheet.h"

#include <string>
#include <vector>

namespace wp {

class FakeShareSheet final : public ShareSheet {
public:
    void Share(std::string_view link) override { _shared.emplace_back(link); }
    // The links offered so far, in order.
    const std::vector<std::string>& Shared() const { return _shared; }

private:
    std::vector<std::string> _shared;
};

}  // namespace wp
