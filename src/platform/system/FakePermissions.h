#pragma once
// Permissions for tests: the test decides which are held and answers each request later; the
// answer reaches the handlers on the main thread through MainThread::Post, as on a phone.

#include "platform/system/Permissions.h"

#include <set>
#include <vector>

namespace wp {

class FakePermissions final : public Permissions {
public:
    bool IsGranted(std::string_view permission) const override;
    void Request(std::string_view permission, AnswerHandler onGranted, AnswerHandler onDenied) override;

    // Makes `permission` held or not, as if set in the system's settings.
    void SetGranted(std::string_view permission, bool granted);
    // How many requests wait for an answer.
    int PendingRequests() const { return static_cast<int>(_pending.size()); }
    // Answers every waiting request: a grant also makes the permission held. The handlers run
    // at the next MainThread::RunPending.
    void Answer(bool grant);

private:
    struct Pending {
        std::string permission;
        AnswerHandler onGranted;
        AnswerHandler onDenied;
    };
    std::set<std::string, std::less<>> _granted;
    std::vector<Pending> _pending;
};

}  // namespace wp
