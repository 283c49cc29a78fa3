#pragma once
// Start-up step that initialises the game-services core with the environment this build reports
// to. Nothing else waits for it; a failure is dropped without a message.

#include <string>

namespace wp {

class GameServicesCore;

class InitializeGameServices {
public:
    // The backend environment of this build.
    std::string environment = "production";

    // A start-up step for `core`, which must outlive it.
    explicit InitializeGameServices(GameServicesCore& core);

    // Starts the initialisation without waiting for it, once.
    void Start();

private:
    GameServicesCore& core_;
    bool started_ = false;
};

}  // namespace wp
