#include "services/InitializeGameServices.h"

#include "services/GameServicesCore.h"

#include <exception>

namespace wp {

InitializeGameServices::InitializeGameServices(GameServicesCore& core) : core_(core) {}

void InitializeGameServices::Start() {
    if (started_) return;
    started_ = true;
    // The game runs the same without the core, so its failure, thrown or reported, is dropped.
    try {
        core_.InitializeAsync(InitializationOptions{environment}, [](bool) {});
    } catch (const std::exception&) {
    }
}

}  // namespace wp
