// contactsheet: lays PNG pictures side by side into one PNG (scripts/contact-sheet makes
// its sheets with it; it also zooms into one part of a screenshot to look at it).
//   contactsheet OUT.png [--height H] [--columns N] [--crop X,Y,W,H] [--gap G]
//                [--background #rrggbb] IN.png ...
// Every input is first cut to the crop box (pixels from its top-left corner, when
// given), then scaled to H pixels high (default: the tallest input), and placed in rows
// of N (default: all in one row), G pixels apart (default 16), over the background
// (default a light grey). Transparent parts show a checkerboard, so that a clear
// picture's edges can be seen.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/PngCodec.h"

namespace {

struct Options {
    std::string out;
    int height = 0, columns = 0, gap = 16;
    bool crop = false;
    int cx = 0, cy = 0, cw = 0, ch = 0;
    uint32_t background = 0xffe6e6eau;
    std::vector<std::string> inputs;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--height") {
            o.height = std::atoi(value().c_str());
        } else if (a == "--columns") {
            o.columns = std::atoi(value().c_str());
        } else if (a == "--gap") {
            o.gap = std::max(0, std::atoi(value().c_str()));
        } else if (a == "--crop") {
            o.crop = std::sscanf(value().c_str(), "%d,%d,%d,%d", &o.cx, &o.cy, &o.cw, &o.ch) == 4 &&
                     o.cw > 0 && o.ch > 0;
            if (!o.crop) return false;
        } else if (a == "--background") {
            const std::string c = value();
            if (c.size() != 7 || c[0] != '#') return false;
            o.background =
                0xff000000u | static_cast<uint32_t>(std::strtoul(c.c_str() + 1, nullptr, 16));
        } else if (o.out.empty()) {
            o.out = a;
        } else {
            o.inputs.push_back(a);
        }
    }
    return !o.out.empty() && !o.inputs.empty();
}

std::optional<engine::Image> load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string error;
    auto image = engine::decodePng(bytes.str(), &error);
    if (!image) std::fprintf(stderr, "contactsheet: %s: %s\n", path.c_str(), error.c_str());
    return image;
}

engine::Image cut(const engine::Image& from, int x0, int y0, int w, int h) {
    engine::Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (from.contains(x0 + x, y0 + y)) out.setPixel(x, y, from.pixel(x0 + x, y0 + y));
    return out;
}

// Scales by averaging the source pixels each output pixel covers (and bilinear when
// growing), channel by channel on the premultiplied words.
engine::Image scaled(const engine::Image& from, int w, int h) {
    engine::Image out(w, h);
    const double sx = double(from.width()) / w, sy = double(from.height()) / h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double sum[4] = {0, 0, 0, 0}, weight = 0;
            const double fx0 = x * sx, fy0 = y * sy;
            const double fx1 = std::max(fx0 + sx, fx0 + 1), fy1 = std::max(fy0 + sy, fy0 + 1);
            for (int yy = int(fy0); yy < int(std::ceil(fy1)) && yy < from.height(); ++yy) {
                const double wy = std::min(fy1, yy + 1.0) - std::max(fy0, double(yy));
                for (int xx = int(fx0); xx < int(std::ceil(fx1)) && xx < from.width(); ++xx) {
                    const double wx = std::min(fx1, xx + 1.0) - std::max(fx0, double(xx));
                    const uint32_t p = from.pixel(xx, yy);
                    for (int c = 0; c < 4; ++c) sum[c] += wx * wy * ((p >> (8 * c)) & 0xff);
                    weight += wx * wy;
                }
            }
            uint32_t p = 0;
            for (int c = 0; c < 4; ++c)
                p |= static_cast<uint32_t>(std::lround(sum[c] / std::max(weight, 1e-9))) << (8 * c);
            out.setPixel(x, y, p);
        }
    }
    return out;
}

// Puts a premultiplied picture over the sheet at (ox, oy), a checkerboard under it.
void place(engine::Image& sheet, const engine::Image& picture, int ox, int oy) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const uint32_t p = picture.pixel(x, y);
            const int a = engine::pixelAlpha(p);
            const uint32_t under = ((x / 8 + y / 8) % 2) ? 0xffd0d0d6u : 0xfff4f4f8u;
            uint32_t out = 0xff000000u;
            for (int c = 0; c < 3; ++c) {
                const int s = (p >> (8 * c)) & 0xff, d = (under >> (8 * c)) & 0xff;
                out |= static_cast<uint32_t>(std::min(255, s + d * (255 - a) / 255)) << (8 * c);
            }
            if (sheet.contains(ox + x, oy + y)) sheet.setPixel(ox + x, oy + y, out);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: contactsheet OUT.png [--height H] [--columns N] [--crop X,Y,W,H] "
                     "[--gap G] [--background #rrggbb] IN.png ...\n");
        return 2;
    }
    std::vector<engine::Image> pictures;
    for (const std::string& path : o.inputs) {
        auto image = load(path);
        if (!image) return 1;
        pictures.push_back(o.crop ? cut(*image, o.cx, o.cy, o.cw, o.ch) : std::move(*image));
    }
    int height = o.height;
    for (const engine::Image& p : pictures)
        height = o.height > 0 ? height : std::max(height, p.height());
    for (engine::Image& p : pictures) {
        const int w = std::max(1, int(std::lround(double(p.width()) * height / p.height())));
        if (p.height() != height) p = scaled(p, w, height);
    }
    const int columns = o.columns > 0 ? o.columns : int(pictures.size());
    const int rows = (int(pictures.size()) + columns - 1) / columns;
    std::vector<int> widths(columns, 0);
    for (size_t i = 0; i < pictures.size(); ++i)
        widths[i % columns] = std::max(widths[i % columns], pictures[i].width());
    int total = o.gap;
    for (int w : widths) total += w + o.gap;
    engine::Image sheet(total, rows * (height + o.gap) + o.gap);
    sheet.fill(o.background);
    for (size_t i = 0; i < pictures.size(); ++i) {
        int x = o.gap;
        for (size_t c = 0; c < i % columns; ++c) x += widths[c] + o.gap;
        place(sheet, pictures[i], x, o.gap + int(i / columns) * (height + o.gap));
    }
    auto bytes = engine::encodePng(sheet);
    std::ofstream out(o.out, std::ios::binary | std::ios::trunc);
    if (!bytes || !out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()))) {
        std::fprintf(stderr, "contactsheet: cannot write %s\n", o.out.c_str());
        return 1;
    }
    return 0;
}
