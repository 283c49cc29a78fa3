/*
 * Forwards each effect call unchanged to the one audio player it owns.
 */
#include "audio/ClipEffectPlayer.h"

#include "platform/audio/AudioPlayer.h"

namespace wp {

// `player` must not be null, as the calls below use it unchecked.
ClipEffectPlayer::ClipEffectPlayer(std::unique_ptr<AudioPlayer> player) : player_(std::move(player)) {}

// Defined here because unique_ptr needs the complete AudioPlayer to delete it.
ClipEffectPlayer::~ClipEffectPlayer() = default;

void ClipEffectPlayer::Play() { player_->Play(); }
void ClipEffectPlayer::Pause() { player_->Pause(); }
void ClipEffectPlayer::Stop() { player_->Stop(); }
bool ClipEffectPlayer::IsPlaying() const { return player_->IsPlaying(); }

}  // namespace wp
