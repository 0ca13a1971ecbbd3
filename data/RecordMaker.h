#pragma once
// Short ways to write image records into the data module's tables.

#include <initializer_list>
#include <optional>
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

// Where a picture lies in the 768x1024 iPad layout (its bottom-left corner) and its size.
struct IpadPlace {
    double nativeX, nativeY, width, height;
};

// A record of a table laid out on the iPad canvas: x is 64 points less on both iPhone
// classes (half the width the 640 wide canvas lacks) and y is the same everywhere. It
// carries its native corner, its key path as text (the table's own path when none is
// given) and the empty icon pattern; callers add `format`, `numItems` and `name` where
// their table has them.
inline data::Table& addIpadRecord(data::Table& parent, const data::Key& key, const IpadPlace& p,
                                  const std::string& image, const std::string& pathText = "") {
    data::Table& record =
        addRecord(parent, key, G::iOSValue(p.nativeX - 64, p.nativeX - 64, p.nativeX), p.nativeY,
                  p.width, p.height, image);
    record.set("native_x", p.nativeX).set("native_y", p.nativeY);
    record.set("path", pathText.empty() ? record.path() : pathText).set("iconFormat", "");
    return record;
}

// A list entry's key path as the game writes it: "__G__selection.brand[5]".
inline std::string listPathText(const std::string& table, const std::string& group, int index) {
    return table + "." + group + "[" + std::to_string(index) + "]";
}

// One entry of an iPad-laid series: its place and, when it is not the series pattern
// filled with its number, its own picture.
struct IpadItem {
    IpadPlace place;
    const char* image = nullptr;
};

// The picture of a numbered series: the pattern with its one %d filled in.
inline std::string seriesPicture(const std::string& format, int index) {
    std::string picture = format;
    picture.replace(picture.find("%d"), 2, std::to_string(index));
    return picture;
}

// An image record of the earlier tables, with every field they carry.
struct ImageRecordFields {
    double x, nativeX, nativeY, width, height;
    std::string image;
    std::optional<std::string> format;  // list members only
    std::string path, iconFormat;
};

inline data::Table& addImageRecord(data::Table& parent, const data::Key& key,
                                   const ImageRecordFields& f) {
    data::Table& record = parent.child(key);
    record.set("x", f.x)
        .set("y", f.nativeY)
        .set("width", f.width)
        .set("height", f.height)
        .set("native_x", f.nativeX)
        .set("native_y", f.nativeY)
        .set("image", f.image)
        .set("path", f.path)
        .set("iconFormat", f.iconFormat);
    if (f.format) record.set("format", *f.format);
    return record;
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

// A list `group` of iPad-laid records numbered from 1, each with the group's pattern in
// `format` and its list key path under the table's written name. Returns the list.
inline data::Table& addIpadSeries(data::Table& table, const std::string& tableText,
                                  const std::string& group, const std::string& format,
                                  std::initializer_list<IpadItem> items) {
    data::Table& list = table.child(group);
    int index = 1;
    for (const IpadItem& item : items) {
        const std::string image = item.image ? item.image : seriesPicture(format, index);
        addIpadRecord(list, index, item.place, image, listPathText(tableText, group, index))
            .set("format", format);
        ++index;
    }
    return list;
}

}  // namespace database
