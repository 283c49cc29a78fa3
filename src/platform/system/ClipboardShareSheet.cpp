#include "platform/system/ClipboardShareSheet.h"

#include "core/Log.h"
#include "platform/system/UrlOpener.h"

#include <SDL.h>

#include <utility>

namespace wp {

void ClipboardShareSheet::SetCopiedHandler(CopiedHandler onCopied) { _onCopied = std::move(onCopied); }

void ClipboardShareSheet::Share(std::string_view link) {
    // The link comes from the settings files; only an address goes to the clipboard and the
    // log, never text that could carry other lines.
    if (!UrlOpener::IsAllowed(link)) {
        Log::Error("SHARE__ refused a link that is not a web or mail address");
        return;
    }
    const std::string text(link);
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Error(std::string("SHARE__ clipboard refused the link: ") + SDL_GetError());
        return;
    }
    Log::Info("SHARE__ link copied = " + text);
    if (_onCopied) _onCopied(text);
}

}  // namespace wp
