#pragma once
// Decoded pixels of picture files whose textures are gone, so that a picture read
// before is not decoded again when a later scene asks for it (the loading scene lets
// every texture go between visits). It sits below the texture cache and is not seen
// from above it: a texture that the cache dropped is gone for the game, and these
// pixels are not a texture (they count in no total the game shows).
//
// A texture loaded from a file hands its pixels over when it is freed, unless they
// were written since (a render texture's or a painter's); loading the file again takes
// them back when the file still holds the same bytes. At most the byte budget is kept,
// the least recently handed over dropped first.

#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Image.h"

namespace engine {

class DecodedPictureCache {
  public:
    static constexpr size_t kDefaultByteBudget = 96u << 20;

    // What a file held when it was decoded: its size and a hash of its bytes.
    struct Fingerprint {
        size_t size = 0;
        size_t hash = 0;
        bool operator==(const Fingerprint&) const = default;
    };
    static Fingerprint fingerprintOf(std::string_view bytes);

    static DecodedPictureCache& instance();

    // Keeps the decoded pixels of the file at `path` (a full path), replacing any kept
    // before. A picture larger than the whole budget is not kept.
    void keep(const std::string& path, const Fingerprint& file, Image pixels);
    // The pixels kept for the file, handed back (they are no longer kept), when the
    // file's bytes are still the ones they were decoded from.
    std::optional<Image> take(const std::string& path, const Fingerprint& file);

    // Empty, with the default budget: what a fresh process holds.
    void reset();
    void setByteBudget(size_t bytes);
    size_t bytes() const;
    size_t pictures() const;

  private:
    struct Entry {
        std::string path;
        Fingerprint file;
        Image pixels;
    };
    static size_t bytesOf(const Image& image);
    void drop(std::list<Entry>::iterator it);
    void evictPast(size_t budget);

    mutable std::mutex mutex_;  // textures are freed on worker threads too
    std::list<Entry> entries_;  // most recently kept first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    size_t bytes_ = 0;
    size_t budget_ = kDefaultByteBudget;
};

}  // namespace engine
