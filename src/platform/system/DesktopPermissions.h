#pragma once
// The desktop's permissions: there is no prompt, every permission is held.

#include "platform/system/Permissions.h"

namespace wp {

class DesktopPermissions final : public Permissions {
public:
    bool IsGranted(std::string_view permission) const override;
    // Grants at once; the grant still arrives on the main thread through MainThread::Post.
    void Request(std::string_view permission, AnswerHandler onGranted, AnswerHandler onDenied) override;
};

}  // namespace wp
