/*
 * Covers a garment with repeated motifs. pattern works only from the current clip: it measures the
 * clip's box, repeats the motif across it and lets the clip cut off what falls outside the shape.
 * inkPatterned supplies that clip by running pattern as the inner step of Pen::ink, after the base
 * colour is filled.
 */
#include "art/Patterns.h"

#include <cmath>

#include "art/Params.h"
#include "art/Shapes.h"

namespace art {

const char* patternNames() {
    return "plain, dots, polka, stripes, hearts, stars, flowers, checks, sparkles, lace";
}

void pattern(Pen& pen, const std::string& kind, const Rgb& base, const Rgb& accent, double size) {
    cairo_t* cr = pen.cr();
    double x0, y0, x1, y1;
    // The box is in the current user units, so the repeat starts from the garment's own corner and
    // moves along with it.
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    // A motif that stands out from the fabric: the accent, or white on a dark fabric.
    const Rgb motif = luminance(base) < 0.45 ? lighter(accent, 0.5) : accent;
    const double s = size;
    // Odd rows are shifted by half a step and rows lie 0.87 of a step apart, which makes
    // neighbours nearly equally distant. Dots of size 9 have a step of 19.8 and rows 17.2 apart.
    // One extra step all round fills the edges.
    auto grid = [&](double step, auto&& draw) {
        int row = 0;
        for (double y = y0 - step; y < y1 + step; y += step * 0.87, ++row)
            for (double x = x0 - step + (row % 2) * step / 2; x < x1 + step; x += step)
                draw(x, y, row);
    };
    if (kind == "plain") return;
    if (kind == "dots") {
        grid(s * 2.2, [&](double x, double y, int) { pen.circle(x, y, s * 0.32); });
        pen.flat(motif, 0.85);
    } else if (kind == "polka") {
        grid(s * 3.2, [&](double x, double y, int) { pen.circle(x, y, s * 0.75); });
        pen.flat(motif, 0.75);
    } else if (kind == "stripes") {
        // Starts one box height to the left, because the stripes lean right by 0.35 of the height
        // and would otherwise leave the upper left bare.
        for (double x = x0 - (y1 - y0); x < x1 + s; x += s * 2) {
            cairo_move_to(cr, x, y1);
            cairo_line_to(cr, x + (y1 - y0) * 0.35, y0);
        }
        pen.strokeUnits(motif, s * 0.7, 0.55);
    } else if (kind == "hearts") {
        grid(s * 2.6, [&](double x, double y, int) { heart(pen, x, y, s * 0.9); });
        pen.flat(motif, 0.85);
    } else if (kind == "stars") {
        grid(s * 2.6, [&](double x, double y, int) { star(pen, x, y, s * 0.55); });
        pen.flat(motif, 0.9);
    } else if (kind == "flowers") {
        grid(s * 3, [&](double x, double y, int) { petals(pen, x, y, s * 0.8, 5); });
        pen.flat(motif, 0.85);
        grid(s * 3, [&](double x, double y, int) { pen.circle(x, y, s * 0.22); });
        pen.flat(lighter(motif, 0.7), 1);
    } else if (kind == "checks") {
        for (double x = x0; x < x1 + s; x += s * 2.4) {
            cairo_rectangle(cr, x, y0, s * 1.1, y1 - y0);
        }
        for (double y = y0; y < y1 + s; y += s * 2.4) cairo_rectangle(cr, x0, y, x1 - x0, s * 1.1);
        // Both sets of bands are one path with one fill, so the crossings are not painted twice.
        pen.flat(motif, 0.3);
    } else if (kind == "sparkles") {
        grid(s * 2.8, [&](double x, double y, int row) {
            drawSparkle(pen, x + (row % 3) * s * 0.3, y, s * (row % 2 ? 0.5 : 0.75), 0.9);
        });
    } else if (kind == "lace") {
        // Rows of small scallops, like lace.
        for (double y = y0; y < y1 + s; y += s * 1.6) {
            for (double x = x0; x < x1 + s; x += s) {
                // Keeps cairo from joining one scallop to the next with a straight line.
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, s * 0.45, 0, M_PI);
            }
        }
        pen.strokeUnits({1, 1, 1}, s * 0.14, 0.7);
    } else {
        throw DrawError("pattern=" + kind + " is none of " + patternNames());
    }
}

}  // namespace art

namespace art {

void inkPatterned(Pen& pen, const Rgb& base, const Rgb& accent, const std::string& kind,
                  double size) {
    // Shade, highlight and outline come after the pattern, so they lie over the motifs.
    pen.ink(base, {}, [&] { pattern(pen, kind, base, accent, size); });
}

}  // namespace art
