#include "platform/audio/AudioPlayer.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace wp {

AudioPlayer::AudioPlayer(std::shared_ptr<AudioMixer> mixer) : mixer_(std::move(mixer)) {
    auto lock = mixer_->Lock();
    mixer_->Add(&voice_);
}

AudioPlayer::~AudioPlayer() {
    auto lock = mixer_->Lock();
    mixer_->Remove(&voice_);
}

void AudioPlayer::SetClip(std::shared_ptr<const AudioClip> clip) {
    {
        auto lock = mixer_->Lock();
        voice_.clip = clip.get();
        voice_.playing = false;
        voice_.position = 0.0;
    }
    // The old clip is released here, outside the lock and never on the device's thread.
    clip_ = std::move(clip);
}

void AudioPlayer::Play() {
    auto lock = mixer_->Lock();
    voice_.position = 0.0;
    voice_.playing = clip_ != nullptr;
}

void AudioPlayer::Pause() {
    auto lock = mixer_->Lock();
    voice_.playing = false;
}

void AudioPlayer::Resume() {
    auto lock = mixer_->Lock();
    // A clip that has run to its end stays silent until Play or SetTime moves it back.
    voice_.playing = clip_ && (voice_.loop || voice_.position < static_cast<double>(clip_->Frames()));
}

void AudioPlayer::Stop() {
    auto lock = mixer_->Lock();
    voice_.playing = false;
    voice_.position = 0.0;
}

void AudioPlayer::SetTime(double seconds) {
    if (!clip_) return;
    auto lock = mixer_->Lock();
    // Past the end means at the end: the clip has nothing left to play from there.
    voice_.position = std::min(std::max(0.0, seconds * clip_->Rate()), static_cast<double>(clip_->Frames()));
}

double AudioPlayer::Time() const {
    if (!clip_ || clip_->Rate() <= 0) return 0.0;
    auto lock = mixer_->Lock();
    return voice_.position / clip_->Rate();
}

bool AudioPlayer::IsPlaying() const {
    auto lock = mixer_->Lock();
    return voice_.playing;
}

void AudioPlayer::SetVolume(float volume) {
    auto lock = mixer_->Lock();
    voice_.volume = std::max(0.0f, volume);
}

void AudioPlayer::SetLoop(bool loop) {
    auto lock = mixer_->Lock();
    voice_.loop = loop;
}

}  // namespace wp
