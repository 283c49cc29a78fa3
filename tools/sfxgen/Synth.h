#pragma once
// A mono sound being synthesised: a float buffer that notes, sweeps and noise bursts are added
// into, then levelled, faded at both ends and written as a 16-bit WAV file.

#include <cstdint>
#include <string>
#include <vector>

namespace sfxgen {

class Synth {
public:
    static constexpr int kRate = 22050;

    // A silent sound of `seconds`.
    explicit Synth(double seconds);

    // Adds a note at `start` s of `freq` Hz lasting `length` s: harmonic n has weight
    // 1 / n^`rolloff` (a large rolloff is a pure sine), `harmonics` of them; the level rises over
    // `attack` s and then decays by e every `decay` s; `vibrato` is a depth in semitones at 5.5 Hz.
    void Note(double start, double freq, double length, double gain, int harmonics, double rolloff,
              double attack, double decay, double vibrato = 0.0);
    // Adds a tone gliding from `from` to `to` Hz over `length` s, sine with a soft third harmonic.
    void Sweep(double start, double from, double to, double length, double gain, double attack, double decay);
    // Adds band-passed noise whose centre glides from `from` to `to` Hz; the level rises over
    // `attack` s and falls linearly to zero at the end.
    void Noise(double start, double length, double from, double to, double gain, double attack);

    // Scales the sound so that its loudest sample is `peak` (below 1), and fades both ends.
    void Finish(double peak);
    // Writes a 16-bit mono PCM WAV file; false when it cannot be written.
    bool WriteWav(const std::string& file) const;

private:
    std::vector<float> samples_;
    uint32_t noiseState_ = 0x1234567u;  // fixed seed: the files come out the same on every run
};

}  // namespace sfxgen
