// sfxgen FOLDER: writes the game's eleven sound effects into FOLDER as 16-bit mono WAV files,
// one per effect player, named after the player. The sounds are made from notes, glides and
// noise bursts; running it again gives the same files.

#include <cstdio>
#include <functional>
#include <string>

#include "Synth.h"

using sfxgen::Synth;

namespace {

// Note frequencies in Hz.
constexpr double G4 = 392.00, B4 = 493.88, C5 = 523.25, D5 = 587.33, E5 = 659.26, Fs5 = 739.99,
                 G5 = 783.99, A5 = 880.00, B5 = 987.77, C6 = 1046.50, D6 = 1174.66, G6 = 1567.98;

Synth BtnsClick() {  // a soft, short wooden tap
    Synth s(0.06);
    s.Note(0.0, 1250, 0.06, 1.0, 2, 2.0, 0.001, 0.009);
    s.Noise(0.0, 0.006, 2500, 3500, 0.3, 0.0005);
    s.Finish(0.45);
    return s;
}

Synth SpecialBtnsClick() {  // two quick rising blips
    Synth s(0.13);
    s.Note(0.0, A5, 0.06, 1.0, 3, 2.0, 0.002, 0.02);
    s.Note(0.055, A5 * 1.5, 0.075, 1.0, 3, 2.0, 0.002, 0.025);
    s.Finish(0.45);
    return s;
}

Synth CardSwipe() {  // a whoosh of paper: noise gliding up in pitch
    Synth s(0.28);
    s.Noise(0.0, 0.28, 700, 3600, 1.0, 0.07);
    s.Finish(0.5);
    return s;
}

Synth GuessedWord() {  // a bright two-note ding, upwards
    Synth s(0.32);
    s.Note(0.0, C6, 0.1, 1.0, 4, 2.5, 0.004, 0.05);
    s.Note(0.06, G6, 0.26, 1.0, 4, 2.5, 0.005, 0.08);
    s.Finish(0.55);
    return s;
}

Synth UnguessedWord() {  // a soft low glide downwards
    Synth s(0.2);
    s.Sweep(0.0, 620, 330, 0.2, 1.0, 0.004, 0.07);
    s.Finish(0.45);
    return s;
}

Synth LowTimer() {  // tick and tock, once a second; plays again while time runs low
    Synth s(1.0);
    for (double t : {0.0, 0.5}) {
        const double f = t == 0.0 ? 1900 : 1400;
        s.Note(t, f, 0.08, 1.0, 1, 9.0, 0.0008, 0.012);
        s.Note(t, f * 1.52, 0.05, 0.4, 1, 9.0, 0.0008, 0.007);
    }
    s.Finish(0.5);
    return s;
}

Synth TimeIsUp() {  // two short beeps and a long low one
    Synth s(0.95);
    s.Note(0.0, A5, 0.14, 1.0, 5, 1.6, 0.005, 0.12);
    s.Note(0.18, A5, 0.14, 1.0, 5, 1.6, 0.005, 0.12);
    s.Note(0.36, D5, 0.59, 1.0, 5, 1.6, 0.006, 0.22, 0.08);
    s.Finish(0.55);
    return s;
}

Synth Winner() {  // a fanfare: a rising arpeggio landing on a held major chord
    Synth s(1.9);
    const double arpeggio[] = {C5, E5, G5};
    for (int i = 0; i < 3; ++i) s.Note(0.13 * i, arpeggio[i], 0.16, 0.8, 8, 1.4, 0.01, 0.12);
    for (double f : {C5, E5, G5, C6}) s.Note(0.39, f, 1.5, 0.6, 8, 1.5, 0.02, 0.55, 0.12);
    s.Finish(0.8);
    return s;
}

Synth ScoresScreen() {  // a rising chime: the team has points
    Synth s(0.85);
    const double notes[] = {G5, B5, D6};
    for (int i = 0; i < 3; ++i) s.Note(0.08 * i, notes[i], 0.85 - 0.08 * i, 0.8, 4, 2.5, 0.004, 0.22);
    s.Finish(0.7);
    return s;
}

Synth ZeroPoints() {  // a gentle "wah-wah" downwards: no points this time
    Synth s(0.95);
    s.Sweep(0.0, B4, 466, 0.36, 0.9, 0.02, 0.3);
    s.Sweep(0.36, G4, 349, 0.59, 0.9, 0.02, 0.35);
    s.Finish(0.4);
    return s;
}

Synth StartScreen() {  // an upward whoosh opening onto a bright chord: the match begins
    Synth s(0.95);
    s.Sweep(0.0, 300, 900, 0.25, 0.5, 0.03, 0.5);
    s.Noise(0.0, 0.25, 600, 3000, 0.35, 0.05);
    for (double f : {D5, Fs5, A5, D6}) s.Note(0.22, f, 0.73, 0.5, 6, 2.0, 0.004, 0.25);
    s.Finish(0.7);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sfxgen FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::pair<const char*, std::function<Synth()>> effects[] = {
        {"btnsClickSound", BtnsClick},       {"specialBtnsClickSound", SpecialBtnsClick},
        {"cardSwipeSound", CardSwipe},       {"guessedWordSound", GuessedWord},
        {"unguessedWordSound", UnguessedWord}, {"lowTimerSound", LowTimer},
        {"timeIsUpSound", TimeIsUp},         {"winnerSound", Winner},
        {"scoresScreenSound", ScoresScreen}, {"zeroPointsSound", ZeroPoints},
        {"startScreenSound", StartScreen},
    };
    for (const auto& [name, make] : effects) {
        const std::string file = folder + "/" + name + ".wav";
        if (!make().WriteWav(file)) {
            std::fprintf(stderr, "sfxgen: cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s\n", file.c_str());
    }
    return 0;
}
