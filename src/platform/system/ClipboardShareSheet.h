#pragma once
// The desktop's share sheet: the link goes to the clipboard and the app is told, so that it can
// show a short notice ("link copied").

#include "platform/system/ShareSheet.h"

#include <functional>
#include <string>

namespace wp {

class ClipboardShareSheet final : public ShareSheet {
public:
    using CopiedHandler = std::function<void(const std::string& link)>;

    // Calls `onCopied` (on the main thread, inside Share) each time a link reached the clipboard.
    void SetCopiedHandler(CopiedHandler onCopied);
    // Copies `link` to the clipboard when it is a web or mail address; anything else is refused and logged.
    void Share(std::string_view link) override;

private:
    CopiedHandler _onCopied;
};

}  // namespace wp
