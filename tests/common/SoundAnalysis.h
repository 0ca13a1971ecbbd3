#pragma once
// Measures of decoded sound, for the tests of the generated sounds: loudness, peaks,
// the jump where a loop runs from its end into its start, and how far apart two sounds
// are in pitch and colour.

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

struct Pcm {
    int rate = 44100;
    std::vector<float> left, right;
    double seconds() const { return static_cast<double>(left.size()) / rate; }
};

inline double toDb(double level) {
    return 20.0 * std::log10(std::max(level, 1e-12));
}

// The root mean square of both channels, in dB of full scale, over [from, to) samples.
inline double rmsDb(const Pcm& p, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, p.left.size());
    if (from >= to) return toDb(0);
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += p.left[i] * p.left[i] + p.right[i] * p.right[i];
    return toDb(std::sqrt(sum / (2.0 * (to - from))));
}

inline float peakOf(const Pcm& p) {
    float peak = 0;
    for (size_t i = 0; i < p.left.size(); ++i)
        peak = std::max({peak, std::fabs(p.left[i]), std::fabs(p.right[i])});
    return peak;
}

// How a loop runs on from its last sample into its first: the step there, against the
// largest step between neighbours within `window` samples either side of it and against
// the steps all through the loop (their `quantile`).
struct Seam {
    double jump = 0, nearbyStep = 0, usualStep = 0;
};
inline Seam seamOf(const Pcm& p, size_t window = 441, double quantile = 0.999) {
    Seam s;
    const size_t n = p.left.size();
    if (n < 2 * window + 2) return s;
    std::vector<float> steps;
    steps.reserve(n);
    for (const std::vector<float>* channel : {&p.left, &p.right}) {
        const std::vector<float>& c = *channel;
        s.jump = std::max(s.jump, static_cast<double>(std::fabs(c[0] - c[n - 1])));
        for (size_t k = 1; k < window; ++k)
            s.nearbyStep = std::max({s.nearbyStep, static_cast<double>(std::fabs(c[k] - c[k - 1])),
                                     static_cast<double>(std::fabs(c[n - k] - c[n - k - 1]))});
        // Every third step is plenty for the quantile.
        for (size_t i = 1; i < n; i += 3) steps.push_back(std::fabs(c[i] - c[i - 1]));
    }
    const size_t at = static_cast<size_t>(quantile * (steps.size() - 1));
    std::nth_element(steps.begin(), steps.begin() + at, steps.end());
    s.usualStep = steps[at];
    return s;
}

// An in-place radix-2 FFT (the size a power of two).
inline void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2 * 3.14159265358979323846 / len;
        const std::complex<double> w(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wk(1);
            for (size_t k = 0; k < len / 2; ++k, wk *= w) {
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// The sound's average energy in semitone-wide bands from 100 Hz to 10 kHz, in dB below
// its loudest band (floored at -60 dB): a fingerprint of its pitches and colour.
inline std::vector<double> semitoneSpectrum(const Pcm& p) {
    const size_t size = 4096;
    const int bands = 80;  // 100 Hz * 2^(80/12) is about 10 kHz
    std::vector<double> energy(bands, 0.0);
    std::vector<std::complex<double>> frame(size);
    for (size_t start = 0; start + size <= p.left.size(); start += size / 2) {
        for (size_t i = 0; i < size; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * 3.14159265358979323846 * i / (size - 1));
            frame[i] = hann * 0.5 * (p.left[start + i] + p.right[start + i]);
        }
        fft(frame);
        for (size_t k = 1; k < size / 2; ++k) {
            const double hz = static_cast<double>(k) * p.rate / size;
            const int band = static_cast<int>(std::floor(12 * std::log2(hz / 100.0)));
            if (band >= 0 && band < bands) energy[band] += std::norm(frame[k]);
        }
    }
    const double loudest = *std::max_element(energy.begin(), energy.end());
    for (double& e : energy)
        e = std::max(-60.0, 10 * std::log10(std::max(e, 1e-30) / std::max(loudest, 1e-30)));
    return energy;
}

// The mean difference of two sounds' fingerprints in dB: 0 for one sound, a few dB
// for the same sound a little louder here or there, much more for another tune or voice.
inline double spectralDistance(const Pcm& a, const Pcm& b) {
    const std::vector<double> x = semitoneSpectrum(a), y = semitoneSpectrum(b);
    double sum = 0;
    for (size_t i = 0; i < x.size(); ++i) sum += std::fabs(x[i] - y[i]);
    return sum / x.size();
}
