#pragma once
// The microphone of the game's audio device: capture through SDL into clips. The device's own
// Update, once per frame, moves the captured sound into them.

#include "round/Microphone.h"

namespace wp {

class AudioDevice;

class AudioDeviceMicrophone final : public Microphone {
public:
    // Captures through `device`, which must outlive this object.
    explicit AudioDeviceMicrophone(AudioDevice& device) : _device(device) {}

    // Starts an SDL capture on `deviceName` (see AudioDevice::StartCapture).
    std::shared_ptr<AudioClip> StartCapture(const std::string& deviceName, double seconds, int rate,
                                            bool loop) override;
    // Ends the SDL capture on `deviceName`.
    void EndCapture(const std::string& deviceName) override;

private:
    AudioDevice& _device;
};

}  // namespace wp
