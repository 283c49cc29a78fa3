#pragma once
// The microphone as the round sees it: start capturing into a new clip and end the capture. What
// the microphone hears reaches the clip once per frame through the owner of the device (the
// app's per-frame work), not through the round.

#include <memory>
#include <string>

namespace wp {

class AudioClip;

class Microphone {
public:
    virtual ~Microphone() = default;
    // Starts capturing from `deviceName` (empty: the default microphone) into a new clip of at
    // most `seconds` at `rate`, wrapping to its start when `loop` is set. Without a microphone
    // the clip stays empty.
    virtual std::shared_ptr<AudioClip> StartCapture(const std::string& deviceName, double seconds,
                                                    int rate, bool loop) = 0;
    // Ends the capture on `deviceName`; its clip keeps what was captured.
    virtual void EndCapture(const std::string& deviceName) = 0;
};

}  // namespace wp
