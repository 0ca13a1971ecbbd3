#pragma once
// Short ways to write image records into the data module's tables.

#include <string>

#include "core/DataTable.h"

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

}  // namespace database
