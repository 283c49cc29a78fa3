#include "app/round/TimeUpBanner.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"
#include "round/Timer.h"

namespace wp {

void TimeUpBanner::RemapReferences(const CloneMap& map) {
    map.Remap(_timer);
    map.Remap(_banner);
}

void TimeUpBanner::LateUpdate(float) {
    if (_timer && _banner) _banner->SetActive(_timer->GetRemainingTime() <= 0.0f);
}

}  // namespace wp
