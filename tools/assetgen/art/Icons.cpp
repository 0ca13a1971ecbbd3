#include "art/Icons.h"

#include <cmath>

#include "art/Families.h"
#include "art/Palette.h"
#include "art/Shapes.h"

namespace art {

namespace {

// The part of its frame an item's drawing covers, in the frame's units.
Box inkBounds(const Family& family, const Frame& frame, const Params& item) {
    // Bounded, so that what a group paints has extents: the frame and as much again
    // round it.
    const cairo_rectangle_t around{-frame.width, -frame.height, 3 * frame.width, 3 * frame.height};
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &around);
    cairo_t* cr = cairo_create(recording);
    Pen pen(cr, 1);
    Canvas canvas{pen, frame, item, Box{0, 0, frame.width, frame.height}, true};
    cairo_get_matrix(cr, &canvas.frameMatrix);
    family.draw(canvas);
    cairo_destroy(cr);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(recording, &x, &y, &w, &h);
    cairo_surface_destroy(recording);
    return {x, y, w, h};
}

}  // namespace

void drawIcon(Canvas& canvas) {
    const Params item = canvas.params.under("item");
    const Family* family = findFamily(item.text("draw"));
    if (!family) throw DrawError("an icon needs item=PATH of a drawn picture");
    const Frame plain = pictureFrame(canvas.slot.width, canvas.slot.height);
    const Frame* frame = item.has("frame") ? findFrame(item.text("frame")) : &plain;
    if (!frame) throw DrawError("no frame \"" + item.text("frame") + "\"");
    const Box ink = inkBounds(*family, *frame, item);
    if (ink.width <= 0 || ink.height <= 0) throw DrawError("the icon's item draws nothing");

    // The item, as large as the icon's middle allows: a clear margin stays round it.
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    const double w = canvas.slot.width, h = canvas.slot.height, margin = 0.09;
    const double room = 1 - 2 * margin;
    const double k = std::min(w * room / ink.width, h * room / ink.height);
    // A soft shadow under it, so that a light item stands out from a light plate.
    pen.glow(w / 2, h / 2 + ink.height * k * 0.42, w * 0.34, h * 0.08, named("navy"), 0.16);
    Saved keep(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -(ink.x + ink.width / 2), -(ink.y + ink.height / 2));
    Canvas inner{pen, *frame, item, Box{0, 0, frame->width, frame->height}, true};
    cairo_get_matrix(cr, &inner.frameMatrix);
    family->draw(inner);
}

void drawNoDress(Canvas& canvas) {
    Pen& pen = canvas.pen;
    cairo_t* cr = pen.cr();
    const double w = canvas.slot.width, h = canvas.slot.height, s = std::min(w, h);
    const double cx = w / 2, cy = h / 2;
    // An empty hanger...
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - s * 0.2, s * 0.07, M_PI, 2.2 * M_PI);
    pen.strokeUnits(named("silver"), s * 0.035);
    pen.polygon({{cx, cy - s * 0.1}, {cx + s * 0.3, cy + s * 0.12}, {cx - s * 0.3, cy + s * 0.12}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    pen.strokeUnits(outlineOf(named("tangerine")), s * 0.06);
    pen.polygon({{cx, cy - s * 0.1}, {cx + s * 0.3, cy + s * 0.12}, {cx - s * 0.3, cy + s * 0.12}});
    pen.strokeUnits(named("tangerine"), s * 0.035);
    // ... crossed out.
    const Rgb no = named("ruby");
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, s * 0.4, 0, 2 * M_PI);
    pen.strokeUnits(no, s * 0.075);
    cairo_move_to(cr, cx - s * 0.28, cy - s * 0.28);
    cairo_line_to(cr, cx + s * 0.28, cy + s * 0.28);
    pen.strokeUnits(no, s * 0.075);
}

}  // namespace art
