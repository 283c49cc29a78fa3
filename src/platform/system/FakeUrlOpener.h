#pragma once
// An address opener for tests: records the addresses that passed the check instead of opening them.

#include "platform/system/UrlOpener.h"

#include <vector>

namespace wp {

class FakeUrlOpener final : public UrlOpener {
public:
    // The addresses handed over so far, in order.
    const std::vector<std::string>& Opened() const { return _opened; }

protected:
    bool Launch(const std::string& url) override {
        _opened.push_back(url);
        return true;
    }

private:
    std::vector<std::string> _opened;
};

}  // namespace wp
