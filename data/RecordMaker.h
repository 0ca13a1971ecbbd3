#pragma once
// Short ways to write image records into the data module's tables.

#include <initializer_list>
#include <string>

#include "core/DataTable.h"
#include "core/DevicePickers.h"

namespace database {

// Adds the record {x, y, width, height, image} under key and returns it.
inline data::Table& addRecord(data::Table& parent, const data::Key& key, double x, double y,
                              double width, double height, const std::string& image) {
    data::Table& record = parent.child(key);
    record.set("x", x).set("y", y).set("width", width).set("height", height).set("image", image);
    return record;
}

// The picture of a numbered series: the pattern with its one %d filled in.
inline std::string seriesPicture(const std::string& format, int index) {
    std::string picture = format;
    picture.replace(picture.find("%d"), 2, std::to_string(index));
    return picture;
}

// A bench layout record: a bench picture at its page position. Only x differs by
// device class (the iPhone value on both iPhones and on Android). The other fields are
// those of every picture record of the bench tables: the top-left focus, the picture's
// numbered series and the empty path fields.
struct BenchPicture {
    const char* key;
    const char* picture;  // below the bench's folder
    double xIphone, xIpad, y, width, height;
};

inline void addBenchRecords(data::Table& table, const std::string& folder,
                            std::initializer_list<BenchPicture> pictures) {
    for (const BenchPicture& p : pictures) {
        const std::string image = folder + p.picture;
        data::Table& record = table.child(p.key);
        record.set("x", G::iOSValue(p.xIphone, p.xIphone, p.xIpad))
            .set("y", p.y)
            .set("width", p.width)
            .set("height", p.height)
            .set("focus_x", 0)
            .set("focus_y", p.height)
            .set("image", image)
            .set("format", image.substr(0, image.rfind('/') + 1) + "%d.png")
            .set("path", "")
            .set("iconFormat", "")
            .set("numItems", 0);
    }
}

}  // namespace database
