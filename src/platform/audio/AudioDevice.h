#pragma once
// The game's sound: one SDL output device fed by our mixer, and microphone capture into clips.
// Without a sound device the game runs silently: players accept every call, nothing sounds, and
// their clips still advance and run out in time. Main thread only, apart from the mixing that
// SDL's audio thread does.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wp {

class AudioClip;
class AudioMixer;
class AudioPlayer;

class AudioDevice {
public:
    // Frames per second of the mixer and of clips loaded for it.
    static constexpr int kOutputRate = 44100;

    // Starts SDL's audio and opens the default output; logs once when it runs silently instead.
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // True when no output device could be opened.
    bool IsSilent() const { return output_ == 0; }
    // A new player of this device's mixer.
    std::unique_ptr<AudioPlayer> CreatePlayer();
    // The sound of a WAV file at the mixer's rate; empty, with a log line, when it cannot be read.
    std::shared_ptr<AudioClip> LoadClip(const std::string& file) const;

    // Names of the microphones the system lists, in its order.
    std::vector<std::string> CaptureDeviceNames() const;
    // Starts capturing mono 16-bit sound from the microphone `deviceName` (empty = the default
    // one; a name no longer listed falls back to the default) into a new clip of at most
    // `seconds` at `rate`. A looping clip wraps to its start when the capture outlasts it; one
    // that does not loop ends the capture when full. A missing or refused microphone gives an
    // empty clip and a log line. A capture already running on that name is ended first.
    std::shared_ptr<AudioClip> StartCapture(const std::string& deviceName, double seconds, int rate, bool loop);
    // Ends the capture started on `deviceName`; its clip keeps everything captured.
    void EndCapture(const std::string& deviceName);
    // True while a capture started on `deviceName` runs.
    bool IsCapturing(const std::string& deviceName) const;
    // Moves the sound captured so far into the capture clips (and, without a sound device, moves
    // the players on by the time passed); call once per frame.
    void Update();
    // For a game about to end: silences the output for good and leaves it open for the process's
    // end to close, since SDL's own close sleeps about two buffers (46 ms) on its audio thread
    // while the sound drains. SDL_Quit would close it and sleep: end SDL with SDL_QuitSubSystem.
    void LeaveOpenForExit();

private:
    struct Capture;

    static void OnOutput(void* mixer, unsigned char* stream, int bytes);
    void Drain(Capture& capture);
    void Close(Capture& capture);
    void MixSilently();

    bool audioInitialised_ = false;
    bool leftOpen_ = false;  // LeaveOpenForExit was called
    unsigned output_ = 0;  // SDL_AudioDeviceID; 0 = silent
    std::shared_ptr<AudioMixer> mixer_;
    std::vector<Capture> captures_;
    std::vector<int16_t> drainBuffer_;
    std::chrono::steady_clock::time_point mixedUntil_;  // without a sound device: time mixed so far
    std::vector<float> silentBuffer_;
};

}  // namespace wp
