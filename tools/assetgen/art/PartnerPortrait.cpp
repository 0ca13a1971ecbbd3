// draw=figure layers=PATH,PATH,...: a whole dressed figure on a plain picture, each of
// its pictures drawn by its own drawer where the game lays it on the figure, in the
// order listed (behind first), the figure as large as the picture allows inside a clear
// margin. The choosers show the partners so.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/Families.h"
#include "art/PartnerFrames.h"
#include "art/Partners.h"

namespace art {

namespace pf = partner_figure;

namespace {

struct Layer {
    Params params;
    const Family* family;
    const Frame* frame;
    Box slot;
};

std::vector<Layer> layersOf(const Params& p) {
    const int count = p.integer("layers", 0);
    if (count <= 0) throw DrawError("a figure needs layers=PATH,PATH,...");
    std::vector<Layer> layers;
    for (int k = 1; k <= count; ++k) {
        Layer l{p.under("layer" + std::to_string(k)), nullptr, nullptr, {}};
        l.family = findFamily(l.params.text("draw"));
        l.frame = findFrame(l.params.text("frame"));
        if (!l.family || !l.frame) throw DrawError("a figure's layer is not drawn on a frame");
        const std::optional<Box> slot = findSlot(*l.frame, l.params.text("slot", "body"));
        if (!slot) throw DrawError("a figure's layer has no slot on its frame");
        l.slot = *slot;
        layers.push_back(std::move(l));
    }
    return layers;
}

// Draws every layer in the figure's body pixels (the current user space).
void drawLayers(Pen& pen, const std::vector<Layer>& layers) {
    cairo_t* cr = pen.cr();
    for (const Layer& l : layers) {
        Saved keep(cr);
        const Pt corner = figurePixel(*l.frame, {l.slot.x, l.slot.y});
        cairo_translate(cr, corner.x, corner.y);
        cairo_scale(cr, l.frame->scale, l.frame->scale);
        cairo_translate(cr, -l.slot.x, -l.slot.y);
        Canvas inner{pen, *l.frame, l.params, l.slot};
        cairo_get_matrix(cr, &inner.frameMatrix);
        const bool behind = l.params.integer("behind", 0) != 0;
        if (behind) cairo_push_group(cr);
        l.family->draw(inner);
        if (behind) {
            eraseSilhouette(inner);
            cairo_pop_group_to_source(cr);
            inner.frameSpace();
            cairo_paint(cr);
        }
    }
}

}  // namespace

void drawFigure(Canvas& canvas) {
    const std::vector<Layer> layers = layersOf(canvas.params);
    // The figure's extent: drawn once unseen in its body pixels, with room round it,
    // and measured by what it paints (a group's paint covers its whole clip, so a
    // recording's extents would not do).
    const std::optional<pf::Figure> figure = figureOf(*layers.front().frame);
    if (!figure) throw DrawError("a figure's first layer is not on a partner's frame");
    const pf::FigureLayout layout = pf::layoutOf(*figure);
    const int roomX = static_cast<int>(layout.width / 2),
              roomY = static_cast<int>(layout.height / 4);
    const int iw = static_cast<int>(layout.width) + 2 * roomX,
              ih = static_cast<int>(layout.height) + 2 * roomY;
    cairo_surface_t* unseen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iw, ih);
    {
        cairo_t* uc = cairo_create(unseen);
        cairo_translate(uc, roomX, roomY);
        Pen pen(uc, 1);
        drawLayers(pen, layers);
        cairo_destroy(uc);
    }
    cairo_surface_flush(unseen);
    const unsigned char* data = cairo_image_surface_get_data(unseen);
    const int stride = cairo_image_surface_get_stride(unseen);
    int x0 = iw, y0 = ih, x1 = -1, y1 = -1;
    for (int py = 0; py < ih; ++py) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(py) * stride);
        for (int px = 0; px < iw; ++px) {
            if ((row[px] >> 24) < 8) continue;
            x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py),
            y1 = std::max(y1, py);
        }
    }
    cairo_surface_destroy(unseen);
    const double x = x0 - roomX, y = y0 - roomY, w = x1 - x0 + 1.0, h = y1 - y0 + 1.0;
    if (x1 < 0) throw DrawError("the figure draws nothing");

    const double margin = 0.05;
    const double k = std::min(canvas.slot.width * (1 - 2 * margin) / w,
                              canvas.slot.height * (1 - 2 * margin) / h);
    // Outlines as thick as the figure's own shown at this size, but never thinner than a
    // pixel.
    const double figureLine = partnerFrameLine(layers.front().frame->name);
    Pen pen(canvas.cr(),
            figureLine > 0 ? std::clamp(figureLine * k, 1.0, 2.5) : canvas.pen.linePx());
    cairo_t* cr = pen.cr();
    Saved keep(cr);
    cairo_translate(cr, canvas.slot.width / 2, canvas.slot.height * (1 - margin));
    cairo_scale(cr, k, k);
    cairo_translate(cr, -(x + w / 2), -(y + h));
    drawLayers(pen, layers);
}

}  // namespace art
