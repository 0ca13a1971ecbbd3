/*
 * Draws placeholder pictures pixel by pixel. colourFor derives a colour from a path, makePicture
 * fills a shape with it, darkens the rim and hands the result to drawLabel for the name, and
 * drawEyes paints over a picture that already exists. Pixels are stored with their colour
 * premultiplied by alpha, so new code must write them through premultipliedPixel or scale the
 * colour itself. The label font is used under a lock; the rest works on the caller's data and
 * locals.
 */
#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>

#include "engine/FontFace.h"
#include "engine/TextRaster.h"

namespace assetgen {

namespace {

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// Signed distance to a rounded box centred at the origin (negative inside).
double roundedBoxDistance(double x, double y, double halfW, double halfH, double radius) {
    // qx and qy measure from the inner box on which the corner circles are centred. Past a corner
    // the hypot gives the round edge, elsewhere the larger of the two decides. With half sizes 10
    // and radius 3, the point (10, 0) has qx 3 and qy -7, so the result is 3 + 0 - 3 = 0, right on
    // the edge.
    double qx = std::fabs(x) - (halfW - radius), qy = std::fabs(y) - (halfH - radius);
    double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

void drawLabel(engine::Image& image, const std::string& label, const Colour& fill) {
    // The font's glyph cache is not shared safely between threads, and boxes are drawn
    // on several at once.
    static std::mutex fontMutex;
    std::lock_guard<std::mutex> lock(fontMutex);
    auto font = engine::FontFace::forName("Helvetica-Bold");
    if (!font || label.empty()) return;
    engine::TextStyle style;
    int w = image.width(), h = image.height();
    // A weighted brightness from 0 to 255, green counting most: yellow (255, 255, 0) comes to 225
    // and gets dark text.
    bool dark = (fill.r * 299 + fill.g * 587 + fill.b * 114) / 1000 > 140;
    style.color = dark ? engine::Color3{40, 40, 40} : engine::Color3{255, 255, 255};
    // The largest size, up to a quarter of the height, at which the name fits on one line.
    engine::Image text;
    // A picture 64 high starts at size 16 and steps down. If even size 6 is too wide, that last
    // rendering is kept and the loop below clips it at the picture's edges.
    for (style.pixelSize = std::clamp(h / 4, 6, 48); style.pixelSize >= 6; --style.pixelSize) {
        text = engine::renderText(label, *font, style);
        if (text.width() <= w * 0.75) break;
    }
    int ox = (w - text.width()) / 2, oy = (h - text.height()) / 2;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 0; x < text.width(); ++x) {
            int ix = ox + x, iy = oy + y;
            if (!image.contains(ix, iy)) continue;
            uint32_t t = text.pixel(x, y);
            int ta = engine::pixelAlpha(t);
            uint32_t d = image.pixel(ix, iy);
            if (ta == 0 || engine::pixelAlpha(d) == 0) continue;
            // Text over the picture, only where the picture is (its alpha stays).
            uint32_t out = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                int dc = (d >> shift) & 0xff, tc = (t >> shift) & 0xff;
                // Both colours are premultiplied, so the text is scaled by the picture's alpha and
                // the picture by what the text lets through. White text on an edge pixel of alpha
                // 128 gives 128, which never exceeds the alpha that is kept.
                int v = tc * engine::pixelAlpha(d) / 255 + dc * (255 - ta) / 255;
                out |= static_cast<uint32_t>(std::clamp(v, 0, 255)) << shift;
            }
            image.setPixel(ix, iy, out | (d & 0xff000000u));
        }
    }
}

}  // namespace

Colour colourFor(const std::string& path) {
    size_t h = std::hash<std::string>{}(path);
    double hue = static_cast<double>(h % 360);
    // A soft, saturated colour from the hue.
    auto channel = [&](double offset) {
        // Places the channel on the six-part colour wheel; the three offsets shift the same curve
        // for red, green and blue. Channels stay between about 76 and 217, so no colour is near
        // black or white: hue 0 gives about 76, 217, 217.
        double k = std::fmod(hue / 60.0 + offset, 6.0);
        double v = 1 - std::max(0.0, std::min({k, 4 - k, 1.0}));
        return static_cast<int>(std::lround(255 * (0.85 - 0.55 * v)));
    };
    return {channel(5), channel(3), channel(1)};
}

engine::Image makePicture(int width, int height, const Colour& c, const std::string& shape,
                          const std::string& label) {
    // At least one pixel each way, which keeps the divisions by w and h below from dividing by
    // zero.
    engine::Image image(std::max(1, width), std::max(1, height));
    if (shape == "clear") return image;
    double w = image.width(), h = image.height();
    // A tenth of the shorter side: 5 pixels for a 100x50 picture. The brush ignores it and reaches
    // the picture's edges.
    double margin = shape == "full" ? 0 : std::max(1.0, std::min(w, h) / 10.0);
    double halfW = w / 2 - margin, halfH = h / 2 - margin;
    double radius = shape == "ellipse" ? 0 : std::min(halfW, halfH) * 0.35;
    double border = std::max(1.0, std::min(w, h) / 40.0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Measured from the pixel's centre, so the shape comes out symmetrical.
            double px = x + 0.5 - w / 2, py = y + 0.5 - h / 2;
            double alpha, edge;
            if (shape == "brush") {
                double r = std::hypot(px / (w / 2), py / (h / 2));
                alpha = clamp01((1.0 - r) / 0.5);  // solid core, soft outer half
                // Smooths the ramp so that it has no visible crease at either end; halfway, at r =
                // 0.75, alpha is still 0.5.
                alpha = alpha * alpha * (3 - 2 * alpha);
                edge = 1;
            } else if (shape == "full") {
                alpha = 1;
                edge = std::min({x + 0.5, y + 0.5, w - x - 0.5, h - y - 0.5});
            } else if (shape == "ellipse") {
                double r = std::hypot(px / std::max(halfW, 0.5), py / std::max(halfH, 0.5));
                // An estimate in pixels, exact for a circle. The lower limits above keep tiny
                // pictures, whose half sizes can be zero or less, from dividing by zero.
                double dist = (r - 1) * std::min(halfW, halfH);
                alpha = clamp01(0.5 - dist);
                edge = -dist;
            } else {
                double dist = roundedBoxDistance(px, py, halfW, halfH, radius);
                // A ramp one pixel wide across the outline: half a pixel inside is opaque, on the
                // line is half, half a pixel outside is clear.
                alpha = clamp01(0.5 - dist);
                edge = -dist;
            }
            if (alpha <= 0) continue;
            // A darker rim shows the shape's outline.
            double shade = edge < border ? 0.65 : 1.0;
            image.setPixel(x, y,
                           engine::premultipliedPixel(static_cast<int>(c.r * shade),
                                                      static_cast<int>(c.g * shade),
                                                      static_cast<int>(c.b * shade),
                                                      static_cast<int>(std::lround(alpha * 255))));
        }
    }
    if (shape != "brush" && std::min(w, h) >= 16) drawLabel(image, label, c);
    return image;
}

void drawEyes(engine::Image& image, const Eyes& eyes, const Colour& iris) {
    const double r = std::max(1.0, eyes.radius);
    for (double cx : {eyes.leftX, eyes.rightX}) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Distance as a share of the radius, so the rings scale together: with radius 10
                // the pupil ends at 3 pixels, the iris at 6 and the white at 9.
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - eyes.y) / r;
                if (d > 1) continue;
                // White of the eye, the iris, and a dark pupil in its middle.
                Colour c = d > 0.6 ? Colour{250, 250, 250} : (d > 0.3 ? iris : Colour{30, 30, 40});
                if (d > 0.9) c = {90, 60, 60};  // the outline
                // Replaces what was there with an opaque pixel. The loops run over the picture
                // itself, so an eye that sticks out is simply cut off.
                image.setPixel(x, y, engine::premultipliedPixel(c.r, c.g, c.b, 255));
            }
        }
    }
}

}  // namespace assetgen
