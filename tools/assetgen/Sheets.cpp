/*
 * Packs frames into one atlas picture and writes the property list that locates them. makeSheet
 * first gives every frame a place, which settles the atlas size, then goes over the frames again
 * to copy pixels and write entries. places[i] belongs to frames[i], so both passes must keep the
 * same order. Names go through xmlEscape on their way into the list.
 */
#include "Sheets.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace assetgen {

std::string xmlEscape(const std::string& s) {
    std::string out;
    // One pass over the input, so the ampersands it adds are not escaped again. Quotes stay as
    // they are, which suits text between tags but not attribute values.
    for (char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

Sheet makeSheet(const std::vector<SheetFrame>& frames, const std::string& textureFileName) {
    // Empty pixels to the right of and below each frame, so that smoothed sampling at its edge
    // does not pick up a neighbour.
    const int pad = 2;
    int total = 0, widest = 1;
    for (const auto& f : frames) {
        total += (f.picture.width() + pad) * (f.picture.height() + pad);
        widest = std::max(widest, f.picture.width() + pad);
    }
    // The side of a square with the frames' total area, but never narrower than the widest frame.
    // Four 30x30 frames take 32x32 each, 4096 in all, so rows are 64 wide and hold two.
    int rowWidth = std::max(widest, static_cast<int>(std::ceil(std::sqrt(std::max(total, 1)))));
    // Shelf packing, left to right, top to bottom.
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = 0, y = 0, shelf = 0, width = 1;
    for (const auto& f : frames) {
        if (x > 0 && x + f.picture.width() + pad > rowWidth) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        places.push_back({x, y});
        x += f.picture.width() + pad;
        // The atlas is as wide as the longest row really used, which may be less than rowWidth.
        width = std::max(width, x);
        shelf = std::max(shelf, f.picture.height() + pad);
    }
    Sheet sheet;
    // With no frames this is a 1x1 picture and the list of frames is empty.
    sheet.atlas = engine::Image(width, std::max(1, y + shelf));
    std::ostringstream p;
    p << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (size_t i = 0; i < frames.size(); ++i) {
        const engine::Image& pic = frames[i].picture;
        for (int row = 0; row < pic.height(); ++row)
            std::copy(pic.row(row), pic.row(row) + pic.width(),
                      sheet.atlas.row(places[i].y + row) + places[i].x);
        int w = pic.width(), h = pic.height();
        // Frames are stored whole and upright, so the offset is zero and the colour rectangle is
        // the full size.
        p << "    <key>" << xmlEscape(frames[i].name) << "</key>\n    <dict>\n"
          << "      <key>frame</key><string>{{" << places[i].x << "," << places[i].y << "},{" << w
          << "," << h << "}}</string>\n"
          << "      <key>offset</key><string>{0,0}</string>\n"
          << "      <key>rotated</key><false/>\n"
          << "      <key>sourceColorRect</key><string>{{0,0},{" << w << "," << h << "}}</string>\n"
          << "      <key>sourceSize</key><string>{" << w << "," << h << "}</string>\n"
          << "    </dict>\n";
    }
    p << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
      << "    <key>format</key><integer>2</integer>\n"
      << "    <key>textureFileName</key><string>" << xmlEscape(textureFileName) << "</string>\n"
      << "    <key>size</key><string>{" << sheet.atlas.width() << "," << sheet.atlas.height()
      << "}</string>\n  </dict>\n</dict>\n</plist>\n";
    sheet.plist = p.str();
    return sheet;
}

}  // namespace assetgen
