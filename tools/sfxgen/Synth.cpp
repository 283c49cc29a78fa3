/*
 * Builds a sound by summing sine waves and filtered noise into one buffer, then encodes that
 * buffer as WAV bytes. Note, Sweep and Noise turn seconds into sample positions and add to
 * samples_, so layers may overlap, and whatever runs past the end is dropped. The sum has no level
 * limit until Finish scales it, so Finish belongs after the last layer and before WriteWav, which
 * clips anything still beyond full scale.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace sfxgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kRelease = 0.012;  // every note and glide fades out over its last 12 ms

// Stays at 1 until 12 ms remain, then falls linearly to 0; a 6 ms note therefore starts at 0.5.
double Release(double t, double length) { return std::clamp((length - t) / kRelease, 0.0, 1.0); }

// Lowest byte first, whatever the host's byte order: 22050 (0x5622) in 4 bytes becomes 22 56 00
// 00.
void PutLe(std::vector<unsigned char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

}  // namespace

Synth::Synth(double seconds) : samples_(static_cast<size_t>(seconds * kRate), 0.0f) {}

void Synth::Note(double start, double freq, double length, double gain, int harmonics, double rolloff,
                 double attack, double decay, double vibrato) {
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(length * kRate);
    double phase = 0.0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The floor on attack avoids 0/0 at t = 0; decay has no such guard and must be above zero.
        const double env = std::min(1.0, t / std::max(attack, 1e-4)) * std::exp(-t / decay) * Release(t, length);
        const double f = freq * std::pow(2.0, vibrato * std::sin(kTwoPi * 5.5 * t) / 12.0);
        // Phase is accumulated because vibrato changes f from sample to sample; computing it as f
        // * t would distort the pitch swing.
        phase += kTwoPi * f / kRate;
        double v = 0.0;
        for (int n = 1; n <= harmonics; ++n) {
            if (f * n >= kRate / 2.0) break;  // nothing above the highest frequency the file holds
            v += std::sin(phase * n) / std::pow(n, rolloff);
        }
        samples_[first + i] += static_cast<float>(gain * env * v);
    }
}

void Synth::Sweep(double start, double from, double to, double length, double gain, double attack, double decay) {
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(length * kRate);
    double phase = 0.0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Both ends must be above zero. Halfway from 300 to 900 Hz this gives about 520 Hz, not
        // 600.
        const double f = from * std::pow(to / from, t / length);  // even in pitch, not in Hz
        phase += kTwoPi * f / kRate;
        const double env = std::min(1.0, t / std::max(attack, 1e-4)) * std::exp(-t / decay) * Release(t, length);
        samples_[first + i] += static_cast<float>(gain * env * (std::sin(phase) + 0.25 * std::sin(3 * phase)));
    }
}

void Synth::Noise(double start, double length, double from, double to, double gain, double attack) {
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(length * kRate);
    double low = 0.0, band = 0.0;  // state-variable filter
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Unsigned wraparound is intended. The state carries over between calls, so reordering
        // Noise calls changes their samples.
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        // The top 24 bits map to the range -1 up to just below 1.
        const double white = static_cast<double>(noiseState_ >> 8) / (1 << 23) - 1.0;
        const double centre = from * std::pow(to / from, t / length);
        const double f = 2.0 * std::sin(std::numbers::pi * centre / kRate);
        const double q = 0.5;
        // The order matters: high uses the low just updated, and band then uses that high.
        low += f * band;
        const double high = white - low - q * band;
        band += f * high;
        const double env = std::min(1.0, t / std::max(attack, 1e-4)) * (1.0 - t / length);
        samples_[first + i] += static_cast<float>(gain * env * band);
    }
}

// Silence skips the scaling, which would divide by zero. A second call would apply the fades
// again.
void Synth::Finish(double peak) {
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    if (loudest > 0.0f) {
        for (float& s : samples_) s = static_cast<float>(s * peak / loudest);
    }
    // Short raised-cosine fades so neither end clicks.
    const size_t fadeIn = kRate * 2 / 1000, fadeOut = kRate * 15 / 1000;
    const size_t n = samples_.size();
    for (size_t i = 0; i < fadeIn && i < n; ++i) {
        samples_[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeIn));
    }
    for (size_t i = 0; i < fadeOut && i < n; ++i) {
        // Counts back from the end, so the very last sample becomes 0.
        samples_[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeOut));
    }
}

bool Synth::WriteWav(const std::string& file) const {
    const uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * 2);
    std::vector<unsigned char> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // 36 is the header after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // chunk's header.
    PutLe(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(out, 16, 4);        // format chunk size
    PutLe(out, 1, 2);         // PCM
    PutLe(out, 1, 2);         // mono
    PutLe(out, kRate, 4);
    PutLe(out, kRate * 2, 4);  // bytes per second
    PutLe(out, 2, 2);         // bytes per frame
    PutLe(out, 16, 2);        // bits per sample
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(out, dataBytes, 4);
    for (float s : samples_) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0);
        PutLe(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xffffu, 2);
    }
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose comes first so the file is closed even after a short write, and a failed final flush
    // also returns false.
    return std::fclose(f) == 0 && ok;
}

}  // namespace sfxgen
