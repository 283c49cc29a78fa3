#pragma once
// The operating system's permissions (the microphone's among them): whether one is held, and a
// request whose answer comes later, on the main thread.

#include <functional>
#include <string>
#include <string_view>

namespace wp {

// The permission that recording a round needs.
inline constexpr std::string_view MICROPHONE_PERMISSION = "android.permission.RECORD_AUDIO";

class Permissions {
public:
    // Receives the name of the permission that was answered.
    using AnswerHandler = std::function<void(const std::string& permission)>;

    virtual ~Permissions() = default;
    // Whether the app holds `permission` now.
    virtual bool IsGranted(std::string_view permission) const = 0;
    // Asks the player for `permission`; exactly one of the handlers runs later, on the main
    // thread (from MainThread::RunPending), never inside this call.
    virtual void Request(std::string_view permission, AnswerHandler onGranted, AnswerHandler onDenied) = 0;
};

}  // namespace wp
