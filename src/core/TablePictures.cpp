/*
 * Walks nested tables depth first and collects image texts in the order the entries come, with
 * both overloads ending in the same walk.
 */
#include "core/TablePictures.h"

#include "core/Log.h"

namespace G {

namespace {

// With a = {image: "x", b: {image: "y"}} and c = {d: {image: "z"}}, the result is x, z.
void gather(const data::Table& table, std::vector<std::string>& pictures) {
    for (const auto& [key, value] : table.entries()) {
        if (!value.isTable()) continue;
        const data::Table& inner = value.table();
        const data::Value* image = inner.find("image");
        // An image that is not text still ends the descent, adding nothing.
        if (!image) {
            gather(inner, pictures);
            continue;
        }
        // A record: its own picture only, never what it holds further down.
        if (image->isText()) pictures.push_back(image->text());
    }
}

}  // namespace

std::vector<std::string> getTablePictures(const data::Table& t_table) {
    std::vector<std::string> pictures;
    gather(t_table, pictures);
    return pictures;
}

std::vector<std::string> getTablePictures(const data::Value& t_table) {
    if (!t_table.isTable()) {
        cclog("type of input is error.");
        return {};
    }
    return getTablePictures(t_table.table());
}

}  // namespace G
