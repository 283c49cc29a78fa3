/*
 * Fills the set of effect players from a table that pairs a file name with the slot it belongs to.
 * Each clip is loaded, checked for sound, given to a new device player and wrapped; a clip without
 * sound is skipped and the loop goes on.
 */
#include "audio/SfxPlayers.h"

#include "audio/ClipEffectPlayer.h"
#include "core/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioPlayer.h"

namespace wp {

SfxPlayers SfxPlayers::Load(AudioDevice& device, const std::string& folder) {
    SfxPlayers players;
    // The slots point into the local `players`, so the table must not outlive it. An effect
    // without a row here stays null.
    const std::pair<const char*, std::unique_ptr<EffectPlayer>*> files[] = {
        {"btnsClickSound", &players.btnsClickSound},
        {"specialBtnsClickSound", &players.specialBtnsClickSound},
        {"cardSwipeSound", &players.cardSwipeSound},
        {"guessedWordSound", &players.guessedWordSound},
        {"unguessedWordSound", &players.unguessedWordSound},
        {"lowTimerSound", &players.lowTimerSound},
        {"timeIsUpSound", &players.timeIsUpSound},
        {"winnerSound", &players.winnerSound},
        {"scoresScreenSound", &players.scoresScreenSound},
        {"zeroPointsSound", &players.zeroPointsSound},
        {"startScreenSound", &players.startScreenSound},
    };
    for (const auto& [name, slot] : files) {
        auto clip = device.LoadClip(folder + "/" + name + ".wav");
        // The slot is left null, which SfxSounds treats as silence.
        if (clip->Frames() == 0) {
            Log::Error(std::string("Audio: the effect ") + name + " has no sound and stays silent");
            continue;
        }
        auto player = device.CreatePlayer();
        player->SetClip(std::move(clip));
        *slot = std::make_unique<ClipEffectPlayer>(std::move(player));
    }
    return players;
}

}  // namespace wp
