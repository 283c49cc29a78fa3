#include "app/settings/NoticeToast.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"

namespace wp {

void NoticeToast::RemapReferences(const CloneMap& map) { map.Remap(_notice); }

void NoticeToast::Show() {
    if (!_notice || !IsLive()) return;
    _hide.Stop();
    _notice->SetActive(true);
    _hide = StartRoutine(HideLater(), "NoticeToast");
}

void NoticeToast::OnDisable() {
    // The next showing of the screen starts without an old notice.
    if (_notice) _notice->SetActive(false);
}

Routine NoticeToast::HideLater() {
    co_await WaitSeconds(SHOWN_SECONDS);
    if (_notice) _notice->SetActive(false);
}

}  // namespace wp
