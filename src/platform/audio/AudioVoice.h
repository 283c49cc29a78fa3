#pragma once
// The playback state of one player as the mixer sees it; read and written only under the
// mixer's lock.

namespace wp {

class AudioClip;

struct AudioVoice {
    const AudioClip* clip = nullptr;  // kept alive by the player that owns this voice
    double position = 0.0;            // in frames of the clip
    bool playing = false;
    bool loop = false;
    float volume = 1.0f;
};

}  // namespace wp
