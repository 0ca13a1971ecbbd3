/*
 * Looks up the drawing family, frame and slot that the parameters name, then lets the family paint
 * through a Pen on a cairo surface already moved and scaled to that slot. The finished pixels are
 * copied into an engine image. Lookups and the size check come before the surface exists, so their
 * errors have nothing to free.
 */
#include "art/Render.h"

#include <algorithm>
#include <cstring>

#include "art/Families.h"
#include "art/PartnerFrames.h"
#include "art/Partners.h"
#include "core/GirlFigure.h"

namespace art {

// Other frames take a 45th of their shorter side, kept within 1.2 to 4: 90x120 gives 2, 30x30
// gives 1.2 instead of 0.67.
double frameLine(const std::string& frameName, double width, double height) {
    if (frameName == "girl" || frameName == "girl4") return 2.3;
    if (frameName == "face") return 4.0;
    if (const double line = partnerFrameLine(frameName); line > 0) return line;
    return std::clamp(std::min(width, height) / 45.0, 1.2, 4.0);
}

engine::Image renderPicture(const Params& params, int width, int height) {
    const std::string draw = params.text("draw");
    const Family* family = findFamily(draw);
    if (!family) throw DrawError("no drawing family \"" + draw + "\"");
    const Frame plain = pictureFrame(width, height);
    const Frame* frame = &plain;
    if (params.has("frame")) {
        frame = findFrame(params.text("frame"));
        if (!frame) throw DrawError("no frame \"" + params.text("frame") + "\"");
    }
    const std::string slotKey = params.text("slot", "picture");
    const std::optional<Box> slot = findSlot(*frame, slotKey);
    if (!slot) throw DrawError("frame " + frame->name + " has no slot \"" + slotKey + "\"");
    const int w = girl_figure::pixels(slot->width * frame->scale),
              h = girl_figure::pixels(slot->height * frame->scale);
    // The plain frame is built from the requested size, so only a named frame can disagree with
    // it.
    if (frame != &plain && (w != width || h != height))
        throw DrawError("the " + slotKey + " slot of frame " + frame->name + " is " +
                        std::to_string(w) + "x" + std::to_string(h) + ", the line says " +
                        std::to_string(width) + "x" + std::to_string(height));

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_scale(cr, frame->scale, frame->scale);
    // Called after the scale, so the shift counts in frame units: at scale 2 with slot x 30, a
    // point at x 35 lands on pixel 10.
    cairo_translate(cr, -slot->x, -slot->y);
    Pen pen(cr, frameLine(frame->name, frame->width, frame->height));
    Canvas canvas{pen, *frame, params, *slot};
    cairo_get_matrix(cr, &canvas.frameMatrix);
    // A picture the game lays over its figure that must read as hanging behind it.
    const bool behind = params.integer("behind", 0) != 0;
    try {
        // The group keeps the drawing on a layer of its own until the silhouette is erased; the
        // paint below then puts the result on the surface.
        if (behind) cairo_push_group(cr);
        family->draw(canvas);
        if (behind) {
            eraseSilhouette(canvas);
            cairo_pop_group_to_source(cr);
            canvas.frameSpace();
            cairo_paint(cr);
        }
    } catch (...) {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        throw;
    }
    // A cairo context keeps its first error, so one check covers all the drawing, but it must be
    // read before the context is destroyed.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    engine::Image image(width, height);
    if (status == CAIRO_STATUS_SUCCESS && !image.empty()) {
        // cairo's ARGB32 is the engine's pixel: premultiplied 0xAARRGGBB words.
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // Rows are copied singly because cairo's stride may exceed width * 4.
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y)
            std::memcpy(image.row(y), data + static_cast<size_t>(y) * stride,
                        static_cast<size_t>(width) * 4);
    }
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw DrawError(std::string("cairo: ") + cairo_status_to_string(status));
    return image;
}

}  // namespace art
