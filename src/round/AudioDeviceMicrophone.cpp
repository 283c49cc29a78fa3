#include "round/AudioDeviceMicrophone.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

namespace wp {

std::shared_ptr<AudioClip> AudioDeviceMicrophone::StartCapture(const std::string& deviceName,
                                                               double seconds, int rate, bool loop) {
    return _device.StartCapture(deviceName, seconds, rate, loop);
}

void AudioDeviceMicrophone::EndCapture(const std::string& deviceName) {
    // The device drains what SDL captured since the last frame before it closes the capture.
    _device.EndCapture(deviceName);
}

}  // namespace wp
