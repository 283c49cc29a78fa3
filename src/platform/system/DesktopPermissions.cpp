/*
 * Answers yes to every permission and posts the grant handler, never the denial one.
 */
#include "platform/system/DesktopPermissions.h"

#include "core/MainThread.h"

#include <utility>

namespace wp {

bool DesktopPermissions::IsGranted(std::string_view) const { return true; }

void DesktopPermissions::Request(std::string_view permission, AnswerHandler onGranted, AnswerHandler) {
    // The name is copied because the view may be gone when the task runs.
    MainThread::Post([name = std::string(permission), onGranted = std::move(onGranted)] {
        if (onGranted) onGranted(name);
    });
}

}  // namespace wp
