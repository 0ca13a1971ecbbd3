/*
 * Keyed lookups over nested tables, where a failed read throws an error naming the full dotted key
 * path. Table's typed readers go through at(), which throws for a missing key, and then check the
 * kind themselves, so the error from wrongKind, which has no path, comes only from calls made
 * directly on a Value. A table's path is fixed when child() makes it, from its parent's path.
 * recordOf is the lenient way in: it uses find() and does not throw for absent or mistyped fields.
 */
#include "core/DataTable.h"

#include <stdexcept>

namespace data {

namespace {
[[noreturn]] void wrongKind(const char* wanted) {
    throw std::runtime_error(std::string("data: the value is not ") + wanted);
}
}  // namespace

bool Key::operator<(const Key& other) const {
    // When the kinds differ, this key is less exactly when it is the index, so 10 sorts before
    // "a"; two indices compare as numbers, so 2 comes before 10.
    if (isIndex_ != other.isIndex_) return isIndex_;
    return isIndex_ ? index_ < other.index_ : name_ < other.name_;
}

bool Value::flag() const {
    if (!isFlag()) wrongKind("a flag");
    return std::get<bool>(value_);
}

double Value::number() const {
    if (!isNumber()) wrongKind("a number");
    return std::get<double>(value_);
}

const std::string& Value::text() const {
    if (!isText()) wrongKind("a text");
    return std::get<std::string>(value_);
}

const Table& Value::table() const {
    if (!isTable()) wrongKind("a table");
    return *std::get<std::shared_ptr<Table>>(value_);
}

Table& Value::table() {
    if (!isTable()) wrongKind("a table");
    return *std::get<std::shared_ptr<Table>>(value_);
}

std::string Table::pathOf(const Key& key) const {
    return path_.empty() ? key.text() : path_ + "." + key.text();
}

Table& Table::set(const Key& key, Value value) {
    entries_[key] = std::move(value);
    return *this;
}

Table& Table::child(const Key& key) {
    auto found = entries_.find(key);
    if (found != entries_.end() && found->second.isTable()) return found->second.table();
    // A flag, number or text already under the key is replaced by an empty table here. The table
    // is held by a shared_ptr, so copies of the Value refer to the same one.
    Value& slot = entries_[key];
    slot = Value(std::make_shared<Table>(pathOf(key)));
    return slot.table();
}

const Value* Table::find(const Key& key) const {
    auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

const Value& Table::at(const Key& key) const {
    const Value* value = find(key);
    if (!value) throw std::runtime_error("data: " + pathOf(key) + " is missing");
    return *value;
}

const Table& Table::operator[](const Key& key) const {
    const Value& value = at(key);
    if (!value.isTable()) throw std::runtime_error("data: " + pathOf(key) + " is not a table");
    return value.table();
}

double Table::number(const Key& key) const {
    const Value& value = at(key);
    if (!value.isNumber()) throw std::runtime_error("data: " + pathOf(key) + " is not a number");
    return value.number();
}

const std::string& Table::text(const Key& key) const {
    const Value& value = at(key);
    if (!value.isText()) throw std::runtime_error("data: " + pathOf(key) + " is not a text");
    return value.text();
}

size_t Table::length() const {
    // Keys 1, 2 and 4 give 2, and a table without key 1 gives 0, whatever names it holds.
    size_t n = 0;
    while (has(Key(static_cast<int>(n + 1)))) ++n;
    return n;
}

ImageRecord recordOf(const Table& table) {
    ImageRecord record;
    auto number = [&table](const char* key) {
        const Value* v = table.find(key);
        return v && v->isNumber() ? v->number() : 0.0;
    };
    auto text = [&table](const char* key) {
        const Value* v = table.find(key);
        return v && v->isText() ? v->text() : std::string();
    };
    record.x = number("x");
    record.y = number("y");
    record.width = number("width");
    record.height = number("height");
    record.image = text("image");
    record.format = text("format");
    return record;
}

}  // namespace data
