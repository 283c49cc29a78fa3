#include "app/settings/RatePromptTrigger.h"

#include "platform/engine/Node.h"
#include "ui/Navigator.h"

namespace wp {

void RatePromptTrigger::OnEnable() {
    if (_prompt) StartRoutine(ShowAfterDelay(), "ShowRatePrompt");
}

Routine RatePromptTrigger::ShowAfterDelay() {
    // Ended with the results screen: a prompt never comes over another screen.
    co_await WaitSeconds(DELAY_SECONDS);
    Navigator::Show(_navigator, *_prompt);
}

}  // namespace wp
