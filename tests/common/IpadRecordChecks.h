#pragma once
// Checks of a record laid out on the iPad canvas: its x from the iPad corner (64 less
// on the iPhone classes and Android), the same y everywhere, its size, picture, written
// key path and empty icon pattern.

#include <gtest/gtest.h>

#include "core/DataTable.h"

namespace ipad_records {

struct Want {
    double iphoneX, ipadX, y, width, height;
    const char* image;
    const char* path;
};

inline void expectRecord(const data::Table& record, bool ipad, const Want& want) {
    EXPECT_EQ(record.number("x"), ipad ? want.ipadX : want.iphoneX);
    EXPECT_EQ(record.number("native_x"), want.ipadX);
    EXPECT_EQ(record.number("y"), want.y);
    EXPECT_EQ(record.number("native_y"), want.y);
    EXPECT_EQ(record.number("width"), want.width);
    EXPECT_EQ(record.number("height"), want.height);
    EXPECT_EQ(record.text("image"), want.image);
    EXPECT_EQ(record.text("path"), want.path);
    EXPECT_EQ(record.text("iconFormat"), "");
}

}  // namespace ipad_records
