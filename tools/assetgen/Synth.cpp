/*
 * Produces sound one sample at a time and then shapes whole buffers. Random numbers and
 * oscillators feed the filters and the reverb, which remember earlier samples, so each needs one
 * signal fed to it in time order. Envelopes hold no state and depend on time alone. Finished
 * pieces are summed by mixInto, and levelTo comes last because its gain depends on the whole
 * buffer.
 */
#include "Synth.h"

namespace synth {

// --- random source ------------------------------------------------------------------------

Rng Rng::forName(const std::string& name, uint64_t salt) {
    // The salt changes the starting value, so one name can give several unrelated streams; salt 0
    // leaves the plain hash.
    uint64_t h = 1469598103934665603ull ^ salt;  // FNV-1a
    // Unsigned bytes keep characters above 127 from sign-extending, so the hash is the same
    // whether char is signed or not.
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return Rng(h);
}

// The state only steps by a fixed odd number, wrapping on overflow, and the mixing below scrambles
// a copy. Neighbouring seeds therefore still give unlike values, and seed 0 works.
uint64_t Rng::next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// --- oscillators --------------------------------------------------------------------------

namespace {
// The polyBLEP correction of a unit step at phase 0, for a phase step of dt.
double blep(double t, double dt) {
    // Just after the step the correction runs from -1 up to 0, just before it from 0 up to 1. With
    // dt 0.1, phase 0.05 gives -0.25 and phase 0.95 gives 0.25. A dt of 0 reaches neither
    // division.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

// Wrapping keeps the phase within one turn, which blep and the waveform comparisons rely on, and
// stops long notes losing precision.
void Osc::advance(double dt) {
    phase_ += dt;
    phase_ -= std::floor(phase_);
}

float sineOfPhase(double phase) {
    constexpr int kSize = 4096;
    // Built once, on the first call, and shared by all threads; C++ guards the initialisation. The
    // extra last entry lets table[i + 1] be read when i is 4095.
    static const std::vector<float> table = [] {
        std::vector<float> t(kSize + 1);
        for (int i = 0; i <= kSize; ++i) t[i] = static_cast<float>(std::sin(2.0 * kPi * i / kSize));
        return t;
    }();
    const double x = (phase - std::floor(phase)) * kSize;
    const int i = static_cast<int>(x);
    const float frac = static_cast<float>(x - i);
    return table[i] + (table[i + 1] - table[i]) * frac;
}

float Osc::sine(double hz) {
    const float v = sineOfPhase(phase_);
    advance(hz / kRate);
    return v;
}

// Runs from -1 at phase 0 to 1 at phase 0.5 and back. It has corners but no jumps, so it goes
// without blep.
float Osc::triangle(double hz) {
    const double p = phase_;
    advance(hz / kRate);
    return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

// The cap of 0.5 keeps blep's two zones from overlapping. The wave falls at the wrap, so the
// correction is subtracted: at phase 0 it gives -1 + 1 = 0, the middle of the jump.
float Osc::saw(double hz) {
    const double dt = std::min(0.5, hz / kRate);
    const double v = 2.0 * phase_ - 1.0 - blep(phase_, dt);
    advance(dt);
    return static_cast<float>(v);
}

float Osc::square(double hz, double width) {
    const double dt = std::min(0.5, hz / kRate);
    double v = phase_ < width ? 1.0 : -1.0;
    v += blep(phase_, dt);
    // Moves the falling edge to phase 0, where blep expects a step; it is subtracted because this
    // edge goes down.
    double shifted = phase_ - width;
    shifted -= std::floor(shifted);
    v -= blep(shifted, dt);
    advance(dt);
    return static_cast<float>(v);
}

float PinkNoise::next(Rng& rng) {
    // Paul Kellet's refined filter of white noise.
    const float w = rng.white();
    b0_ = 0.99886f * b0_ + w * 0.0555179f;
    b1_ = 0.99332f * b1_ + w * 0.0750759f;
    b2_ = 0.96900f * b2_ + w * 0.1538520f;
    b3_ = 0.86650f * b3_ + w * 0.3104856f;
    b4_ = 0.55000f * b4_ + w * 0.5329522f;
    b5_ = -0.7616f * b5_ - w * 0.0168980f;
    const float out = b0_ + b1_ + b2_ + b3_ + b4_ + b5_ + b6_ + w * 0.5362f;
    // Stored after the sum, so b6_ adds the previous sample's noise to the next output.
    b6_ = w * 0.115926f;
    return out * 0.11f;
}

// --- filters ------------------------------------------------------------------------------

void OnePole::setLowpass(double hz) {
    // The coefficient is the share of the remaining gap closed at each sample, about 0.12 for 900
    // Hz. The filter's state is left alone.
    coef_ = static_cast<float>(1.0 - std::exp(-2.0 * kPi * std::min(hz, 0.49 * kRate) / kRate));
}

void Svf::set(double hz, double q) {
    // The tangent runs off to infinity at half the sample rate, hence the limit of 19845 Hz. Only
    // coefficients change here, so a sweep can call this in mid-sound without a click from a
    // cleared state.
    const double g = std::tan(kPi * std::clamp(hz, 10.0, 0.45 * kRate) / kRate);
    k_ = 1.0 / std::max(0.05, q);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

// Each call moves the filter on by one sample and yields all three outputs. To use two of them for
// the same input, take both from one Out.
Svf::Out Svf::run(float x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k_ * v1 - v2)};
}

// --- envelopes ----------------------------------------------------------------------------

float pluckEnvelope(double t, double attack, double tau) {
    // Zero before the start lets a caller delay a hit by subtracting from t, as clap does.
    if (t < 0) return 0;
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / tau));
}

float adsr(double t, double attack, double decay, double sustain, double release, double length) {
    auto held = [&](double u) {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < 0) return 0;
    if (t < length) return static_cast<float>(held(t));
    const double after = t - length;
    if (after >= release) return 0;
    // The release starts from the level actually reached. With an attack of 0.35 and a length of
    // 0.175 it falls from 0.5, not from the sustain level, so short notes do not jump.
    return static_cast<float>(held(length) * (1.0 - after / release));
}

float swell(double t, double length, double peakAt) {
    if (t <= 0 || t >= length) return 0;
    const double u = t / length;
    // The clamp keeps both divisions below away from zero. A length of 0.45 with peakAt 0.4 peaks
    // at 0.18.
    const double p = std::clamp(peakAt, 0.05, 0.95);
    const double x = u < p ? u / p : (1.0 - u) / (1.0 - p);
    return static_cast<float>(0.5 - 0.5 * std::cos(kPi * x));
}

// --- reverb -------------------------------------------------------------------------------

Reverb::Reverb(double size, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * std::clamp(size, 0.0, 1.0))),
      damping_(static_cast<float>(std::clamp(damping, 0.0, 1.0))) {
    // Delays in samples, 1116 being about 25 ms. They differ so that the echoes do not coincide,
    // and the right side's extra 23 samples make the two ears differ. The feedback set above lies
    // between 0.7 and 0.98, below 1, so tails die away.
    static const int combs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int allpasses[] = {556, 441, 341, 225};
    const int spread = 23;
    for (int c : combs) {
        left_.combs.push_back({std::vector<float>(c), 0, 0});
        right_.combs.push_back({std::vector<float>(c + spread), 0, 0});
    }
    for (int a : allpasses) {
        left_.allpasses.push_back({std::vector<float>(a), 0});
        right_.allpasses.push_back({std::vector<float>(a + spread), 0});
    }
}

float Reverb::step(Channel& c, float x) {
    const float in = x * 0.015f;
    float out = 0;
    for (Comb& comb : c.combs) {
        const float y = comb.line[comb.at];
        // A lowpass inside the feedback path: each trip round loses more treble than bass, and
        // higher damping darkens the tail sooner.
        comb.store = y * (1 - damping_) + comb.store * damping_;
        comb.line[comb.at] = in + comb.store * feedback_;
        if (++comb.at == comb.line.size()) comb.at = 0;
        out += y;
    }
    for (Allpass& ap : c.allpasses) {
        const float y = ap.line[ap.at];
        // The line takes the old `out`, so it must be written before `out` is replaced.
        ap.line[ap.at] = out + y * 0.5f;
        if (++ap.at == ap.line.size()) ap.at = 0;
        out = y - out;
    }
    return out;
}

void Reverb::process(Stereo& s, double wet, bool periodic) {
    const size_t n = s.left.size();
    // This first pass throws its output away and leaves the buffer as it was; it only fills the
    // delay lines with the end of the loop.
    if (periodic)
        for (size_t i = 0; i < n; ++i) {
            step(left_, (s.left[i] + s.right[i]) * 0.5f);
            step(right_, (s.left[i] + s.right[i]) * 0.5f);
        }
    const float w = static_cast<float>(wet);
    for (size_t i = 0; i < n; ++i) {
        // Taken before either side is changed, so both channels hear the same dry input. The wet
        // part is added on top and the dry level stays.
        const float mid = (s.left[i] + s.right[i]) * 0.5f;
        const float l = step(left_, mid), r = step(right_, mid);
        s.left[i] += w * l;
        s.right[i] += w * r;
    }
}

void Reverb::process(Mono& m, double wet, bool periodic) {
    if (periodic)
        for (float x : m) step(left_, x);
    const float w = static_cast<float>(wet);
    for (float& x : m) x += w * step(left_, x);
}

// --- buffers ------------------------------------------------------------------------------

void mixInto(Mono& dst, const Mono& src, size_t at, float gain, bool loop) {
    if (loop) {
        const size_t n = dst.size();
        // An empty loop has nowhere to write, and the modulo below would divide by zero. With 100
        // samples, ten added at 95 land on 95 to 99, then 0 to 4.
        if (n == 0) return;
        size_t j = at % n;
        for (float x : src) {
            dst[j] += x * gain;
            if (++j == n) j = 0;
        }
        return;
    }
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void mixInto(Stereo& dst, const Mono& src, size_t at, float gain, float pan, bool loop) {
    // Constant power: pan -1 is left, 0 the middle, 1 right.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
    // The root of 2 makes the middle pan leave the gain at 1 on both sides; a hard pan gives 1.41
    // on one side and nothing on the other.
    mixInto(dst.left, src, at, gain * static_cast<float>(std::cos(angle) * std::sqrt(2.0)), loop);
    mixInto(dst.right, src, at, gain * static_cast<float>(std::sin(angle) * std::sqrt(2.0)), loop);
}

double rms(const Mono& m) {
    if (m.empty()) return 0;
    double sum = 0;
    for (float x : m) sum += static_cast<double>(x) * x;
    return std::sqrt(sum / m.size());
}

double rms(const Stereo& s) {
    return std::sqrt((rms(s.left) * rms(s.left) + rms(s.right) * rms(s.right)) / 2.0);
}

float peak(const Mono& m) {
    float p = 0;
    for (float x : m) p = std::max(p, std::fabs(x));
    return p;
}

float peak(const Stereo& s) {
    return std::max(peak(s.left), peak(s.right));
}

void fadeEnds(Mono& m, double inSeconds, double outSeconds) {
    const size_t in = std::min(m.size(), samplesFor(inSeconds));
    const size_t out = std::min(m.size(), samplesFor(outSeconds));
    // A fade of zero seconds skips its loop, so nothing is divided by zero. Otherwise the
    // outermost sample becomes exactly 0.
    for (size_t i = 0; i < in; ++i) m[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) m[m.size() - 1 - i] *= static_cast<float>(i) / out;
}

namespace {

// Values below the knee pass as they are; above it they bend towards the ceiling and
// never reach it.
float softKnee(float x, float ceiling) {
    // For a ceiling of 0.89 the knee is 0.6675, and an input of 1.0 comes out near 0.869. The
    // curve leaves the knee at slope 1, so there is no corner.
    const float knee = ceiling * 0.75f;
    const float a = std::fabs(x);
    if (a <= knee) return x;
    const float room = ceiling - knee;
    const float bent = knee + room * std::tanh((a - knee) / room);
    return x < 0 ? -bent : bent;
}

// Takes an array of buffer pointers, one or two long, and measures them together: a single gain
// for all keeps the stereo balance.
template <typename Buffers>
void levelEach(Buffers& buffers, double targetRms, float ceiling) {
    auto measure = [&] {
        double sum = 0;
        size_t n = 0;
        for (Mono* b : buffers) {
            for (float x : *b) sum += static_cast<double>(x) * x;
            n += b->size();
        }
        return n ? std::sqrt(sum / n) : 0.0;
    };
    // Bending the peaks takes away some energy, so each further round measures the shortfall and
    // makes it up. The knee is the last step of each round, so the ceiling still holds at the end.
    for (int round = 0; round < 4; ++round) {
        const double now = measure();
        // Silence stays silence; a gain worked out from it would be enormous or infinite.
        if (now <= 1e-9) return;
        const float gain = static_cast<float>(targetRms / now);
        for (Mono* b : buffers)
            for (float& x : *b) x = softKnee(x * gain, ceiling);
    }
}

}  // namespace

void levelTo(Mono& m, double targetRms, float ceiling) {
    Mono* buffers[] = {&m};
    levelEach(buffers, targetRms, ceiling);
}

void levelTo(Stereo& s, double targetRms, float ceiling) {
    Mono* buffers[] = {&s.left, &s.right};
    levelEach(buffers, targetRms, ceiling);
}

}  // namespace synth
