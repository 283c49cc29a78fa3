/*
 * Queues requests until Answer settles them all alike, posting one handler for each and keeping
 * the held permissions in a set that IsGranted reads.
 */
#include "platform/system/FakePermissions.h"

#include "core/MainThread.h"

#include <utility>

namespace wp {

bool FakePermissions::IsGranted(std::string_view permission) const { return _granted.contains(permission); }

void FakePermissions::Request(std::string_view permission, AnswerHandler onGranted, AnswerHandler onDenied) {
    _pending.push_back({std::string(permission), std::move(onGranted), std::move(onDenied)});
}

void FakePermissions::SetGranted(std::string_view permission, bool granted) {
    if (granted) {
        _granted.emplace(permission);
    } else if (auto it = _granted.find(permission); it != _granted.end()) {
        _granted.erase(it);
    }
}

void FakePermissions::Answer(bool grant) {
    std::vector<Pending> answered;
    // Emptying the queue first means each request is answered once.
    answered.swap(_pending);
    for (Pending& request : answered) {
        // Held before the handler is posted, so the handler already sees it granted. A denial does
        // not take away a permission held earlier.
        if (grant) SetGranted(request.permission, true);
        AnswerHandler handler = grant ? std::move(request.onGranted) : std::move(request.onDenied);
        MainThread::Post([handler = std::move(handler), name = request.permission] {
            if (handler) handler(name);
        });
    }
}

}  // namespace wp
