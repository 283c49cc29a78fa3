#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioPlayer.h"

namespace wp {

struct AudioDevice::Capture {
    std::string name;  // as the caller gave it, so EndCapture finds it
    SDL_AudioDeviceID id = 0;
    std::shared_ptr<AudioClip> clip;
};

AudioDevice::AudioDevice()
    : mixer_(std::make_shared<AudioMixer>(kOutputRate)), mixedUntil_(std::chrono::steady_clock::now()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no sound device, the game runs silently (") + SDL_GetError() + ")");
        return;
    }
    audioInitialised_ = true;
    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;  // about 23 ms: short enough for a click to follow the touch
    want.callback = &AudioDevice::OnOutput;
    want.userdata = mixer_.get();
    // No allowed changes: SDL converts our format to whatever the hardware takes.
    output_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (output_ == 0) {
        Log::Info(std::string("Audio: no sound device, the game runs silently (") + SDL_GetError() + ")");
        return;
    }
    SDL_PauseAudioDevice(output_, 0);
}

AudioDevice::~AudioDevice() {
    for (Capture& capture : captures_) Close(capture);
    if (leftOpen_) return;
    if (output_ != 0) SDL_CloseAudioDevice(output_);
    if (audioInitialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::LeaveOpenForExit() {
    if (output_ == 0) return;
    // Paused under SDL's lock: from here on its thread writes silence and never calls the mixer,
    // which may then go with this object.
    SDL_PauseAudioDevice(output_, 1);
    leftOpen_ = true;
}

void AudioDevice::OnOutput(void* mixer, unsigned char* stream, int bytes) {
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

std::unique_ptr<AudioPlayer> AudioDevice::CreatePlayer() { return std::make_unique<AudioPlayer>(mixer_); }

std::shared_ptr<AudioClip> AudioDevice::LoadClip(const std::string& file) const {
    return AudioClip::LoadWav(file, kOutputRate);
}

std::vector<std::string> AudioDevice::CaptureDeviceNames() const {
    std::vector<std::string> names;
    if (!audioInitialised_) return names;
    const int count = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i) {
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
    }
    return names;
}

std::shared_ptr<AudioClip> AudioDevice::StartCapture(const std::string& deviceName, double seconds, int rate,
                                                      bool loop) {
    EndCapture(deviceName);
    const int64_t frames = rate > 0 && seconds > 0 ? static_cast<int64_t>(std::llround(seconds * rate)) : 0;
    // The microphone's 16-bit samples are kept as they come: half the memory of float, and
    // nothing of what it heard is lost.
    auto clip = std::make_shared<AudioClip>(std::max(rate, 1), 1, frames, loop, AudioClip::Storage::Int16);
    if (frames == 0) {
        Log::Error("Audio: a capture needs a positive length and rate");
        return clip;
    }
    if (!audioInitialised_) {
        Log::Info("Audio: no sound system, nothing is recorded");
        return clip;
    }
    // Only listed names reach SDL: some drivers take an unknown name as a path or an address.
    const char* name = nullptr;
    if (!deviceName.empty()) {
        const auto listed = CaptureDeviceNames();
        if (std::find(listed.begin(), listed.end(), deviceName) != listed.end()) {
            name = deviceName.c_str();
        } else {
            Log::Info("Audio: microphone \"" + deviceName + "\" is not present, using the default one");
        }
    }
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    // No callback: SDL queues what it captures on its own thread and Update takes it from there.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(name, 1, &want, nullptr, 0);
    if (id == 0) {
        const std::string which = name ? "the microphone \"" + deviceName + "\"" : std::string("the default microphone");
        Log::Error("Audio: cannot open " + which + ", nothing is recorded: " + SDL_GetError());
        return clip;
    }
    SDL_PauseAudioDevice(id, 0);
    captures_.push_back(Capture{deviceName, id, clip});
    return clip;
}

void AudioDevice::EndCapture(const std::string& deviceName) {
    auto it = std::find_if(captures_.begin(), captures_.end(), [&](const Capture& c) { return c.name == deviceName; });
    if (it == captures_.end()) return;
    Drain(*it);
    Close(*it);
    captures_.erase(it);
}

bool AudioDevice::IsCapturing(const std::string& deviceName) const {
    return std::any_of(captures_.begin(), captures_.end(), [&](const Capture& c) { return c.name == deviceName; });
}

void AudioDevice::Update() {
    if (output_ == 0) MixSilently();
    for (Capture& capture : captures_) Drain(capture);
    // A clip that does not loop ends its capture once full.
    std::erase_if(captures_, [this](Capture& c) {
        if (!c.clip->IsFull()) return false;
        Close(c);
        return true;
    });
}

void AudioDevice::MixSilently() {
    // Nothing pulls sound from the mixer, so it is mixed here for the time that has passed and
    // dropped: clips run out and positions move as they would if they were heard.
    using Clock = std::chrono::steady_clock;
    constexpr int kPiece = 4096;
    const auto now = Clock::now();
    auto frames = static_cast<int64_t>(std::chrono::duration<double>(now - mixedUntil_).count() * kOutputRate);
    if (frames > 10 * kOutputRate) {
        // A long stall (the loop asleep on a quiet screen) is cut short rather than mixed out.
        frames = 10 * kOutputRate;
        mixedUntil_ = now;
    } else {
        // Whole frames only; the rest is mixed with the next update.
        mixedUntil_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
            static_cast<double>(frames) / kOutputRate));
    }
    silentBuffer_.resize(2 * kPiece);
    for (; frames > 0; frames -= kPiece) mixer_->Mix(silentBuffer_.data(), static_cast<int>(std::min<int64_t>(frames, kPiece)));
}

void AudioDevice::Drain(Capture& capture) {
    const Uint32 queued = SDL_GetQueuedAudioSize(capture.id);
    if (queued == 0) return;
    drainBuffer_.resize(queued / sizeof(int16_t));
    const Uint32 got = SDL_DequeueAudio(capture.id, drainBuffer_.data(), queued);
    // The clip may be playing while it grows, so it changes only under the mixer's lock.
    auto lock = mixer_->Lock();
    capture.clip->Append(drainBuffer_.data(), got / sizeof(int16_t));
}

void AudioDevice::Close(Capture& capture) {
    if (capture.id != 0) SDL_CloseAudioDevice(capture.id);
    capture.id = 0;
}

}  // namespace wp
