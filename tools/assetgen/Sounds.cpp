#include "Sounds.h"

#include <cstdint>

namespace assetgen {

namespace {
void put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}
}  // namespace

std::string makeSilentWav(double seconds) {
    const uint32_t rate = 8000;
    uint32_t samples = static_cast<uint32_t>(rate * seconds);
    std::string s = "RIFF";
    put32(s, 36 + samples);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);  // PCM
    put16(s, 1);  // mono
    put32(s, rate);
    put32(s, rate);  // bytes per second
    put16(s, 1);     // block align
    put16(s, 8);     // bits per sample
    s += "data";
    put32(s, samples);
    s.append(samples, static_cast<char>(0x80));  // 8-bit silence
    return s;
}

}  // namespace assetgen
