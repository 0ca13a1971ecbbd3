// Label text through the font rasteriser: any bytes (not UTF-8 too), at any size the
// first byte picks, in a box or free, wrapped and aligned each way, are laid out,
// rasterised and drawn, or refused past the picture limits with a log line.

#include "FuzzSupport.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/SoftwareRenderer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::folder();
    if (size < 3) return 0;
    // The first bytes: the size (1 to 64 px), the box, the alignments and the font.
    const double fontSize = 1 + data[0] % 64;
    const bool boxed = data[1] & 1;
    const engine::Size box =
        boxed ? engine::Size(1 + (data[1] >> 1) * 4, data[2] & 1 ? 0 : 1 + (data[2] >> 1) * 3)
              : engine::Size();
    const auto h = static_cast<engine::TextHAlignment>(data[2] % 3);
    const auto v = static_cast<engine::TextVAlignment>((data[2] >> 2) % 3);
    const char* font = data[0] & 0x80 ? "DejaVu Sans Bold" : "DejaVu Sans";
    // A label's text is the game's own and short; a few thousand bytes say as much.
    const std::string text = fuzz::text(data + 3, std::min<size_t>(size - 3, 4096));
    engine::Label* label = engine::Label::createWithSystemFont(text, font, fontSize, box, h, v);
    label->setPosition(40, 30);
    engine::Image target(80, 60);
    for (double scale : {1.0, 2.0}) {
        label->setRotation(scale == 1.0 ? 0 : 15);
        engine::SoftwareRenderer renderer(target, engine::SoftwareRenderer::flipView(60, scale));
        label->visit(renderer, engine::Affine::identity(), 1.0);
    }
    label->setString(text.substr(0, text.size() / 2));
    fuzz::endStep();
    return 0;
}
