/*
 * Turns finished samples into the bytes of a complete sound file, held in a string. The WAV path
 * works out its sizes first, then writes the header and the samples in order. The Vorbis path
 * feeds samples in chunks and moves them from analysis blocks to packets to Ogg pages, emptying
 * each stage before feeding more. It returns an empty string when libvorbis refuses the settings.
 */
#include "SoundEncoding.h"

#include <vorbis/vorbisenc.h>

#include <cstring>

namespace sounds {

namespace {

void put32(std::string& s, uint32_t v) {
    // Low byte first, as WAV wants, whatever the machine's own byte order: 16 becomes 10 00 00 00
    // in hex.
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}

}  // namespace

std::string encodeWav(const synth::Mono& samples) {
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    std::string s = "RIFF";
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data chunk's header, then the samples.
    put32(s, 36 + bytes);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);  // PCM
    put16(s, 1);  // mono
    put32(s, synth::kRate);
    put32(s, synth::kRate * 2);  // bytes a second
    put16(s, 2);                 // bytes a frame
    put16(s, 16);                // bits a sample
    s += "data";
    put32(s, bytes);
    s.reserve(s.size() + bytes);
    for (float x : samples) {
        // Clamped before scaling, so a peak that is too loud flattens instead of wrapping round to
        // the other sign. The range is symmetrical: -1 gives -32767.
        const long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
        put16(s, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return s;
}

std::string encodeVorbis(const synth::Stereo& samples, double quality, uint32_t serial) {
    std::string out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, synth::kRate, static_cast<float>(quality)) != 0) {
        // Only the info has been set up at this point, so it is all there is to clear.
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The mask keeps the number from turning negative as an int; serials that differ only in the
    // top bit name the same stream.
    ogg_stream_init(&stream, static_cast<int>(serial & 0x7fffffff));

    auto writePage = [&out](const ogg_page& page) {
        // Copied at once, because a page points into the stream's own memory, which later calls
        // reuse.
        out.append(reinterpret_cast<const char*>(page.header), page.header_len);
        out.append(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    // The headers stand on pages of their own, before the first sound.
    while (ogg_stream_flush(&stream, &page) != 0) writePage(page);

    // The left channel sets the length, so the right one must hold at least as many samples.
    const size_t total = samples.left.size();
    const size_t chunk = 4096;
    size_t done = 0;
    bool ended = false;
    while (!ended) {
        // 10000 samples go in as 4096, 4096, 1808 and then 0; the empty pass marks the end and
        // brings out what the encoder still holds.
        const size_t n = std::min(chunk, total - done);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            std::memcpy(buffer[0], samples.left.data() + done, n * sizeof(float));
            std::memcpy(buffer[1], samples.right.data() + done, n * sizeof(float));
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        // The encoder gives out a block only once it has enough samples, so one chunk may yield
        // none or several.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    writePage(page);
                    // The page carrying the end-of-stream mark normally ends the outer loop.
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // If no such page came after the end was marked, the remaining packets are forced out and
        // the loop stops here, as there is nothing more to feed.
        if (n == 0 && !ended) {
            while (ogg_stream_flush(&stream, &page) != 0) writePage(page);
            ended = true;
        }
    }
    // Torn down in reverse order of setting up, since the block and the encoder state refer to the
    // info, which goes last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace sounds
