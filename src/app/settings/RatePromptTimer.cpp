/*
 * Waits DELAY_SECONDS after its node is enabled, then shows the prompt through the navigator, or
 * activates it directly when there is no navigator.
 */
#include "app/settings/RatePromptTimer.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"
#include "ui/Navigator.h"

namespace wp {

void RatePromptTimer::RemapReferences(const CloneMap& map) { map.Remap(_prompt); }

void RatePromptTimer::OnEnable() { StartRoutine(ShowPrompt(), "RatePromptTimer"); }

Routine RatePromptTimer::ShowPrompt() {
    co_await WaitSeconds(DELAY_SECONDS);
    // Checked after the wait; without a prompt the routine just ends.
    if (!_prompt) co_return;
    if (_navigator)
        _navigator->Show(*_prompt);
    else
        _prompt->SetActive(true);
}

}  // namespace wp
