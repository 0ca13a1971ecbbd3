#pragma once
// The data module's tables: trees keyed by names or list indices (from 1) whose
// values are flags, numbers, texts or further tables. An image record is a table with
// `x`, `y`, `width`, `height`, `image` and, for a numbered series, `format`.
//
// Reading a key that is not there is an error in the data: it throws with the full
// key path, which the error handler logs.

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace data {

class Table;

class Key {
  public:
    Key(int index) : index_(index), isIndex_(true) {}
    Key(const char* name) : name_(name) {}
    Key(std::string name) : name_(std::move(name)) {}

    bool isIndex() const { return isIndex_; }
    long long index() const { return index_; }
    const std::string& name() const { return name_; }
    std::string text() const { return isIndex_ ? std::to_string(index_) : name_; }
    // List indices come first, in number order, then names.
    bool operator<(const Key& other) const;
    bool operator==(const Key& other) const {
        return isIndex_ == other.isIndex_ && index_ == other.index_ && name_ == other.name_;
    }

  private:
    long long index_ = 0;
    std::string name_;
    bool isIndex_ = false;
};

class Value {
  public:
    Value() = default;
    Value(bool flag) : value_(flag) {}
    Value(int number) : value_(static_cast<double>(number)) {}
    Value(double number) : value_(number) {}
    Value(const char* text) : value_(std::string(text)) {}
    Value(std::string text) : value_(std::move(text)) {}
    explicit Value(std::shared_ptr<Table> table) : value_(std::move(table)) {}

    bool isNil() const { return std::holds_alternative<std::monostate>(value_); }
    bool isFlag() const { return std::holds_alternative<bool>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isTable() const { return std::holds_alternative<std::shared_ptr<Table>>(value_); }

    // Each throws when the value is of another kind.
    bool flag() const;
    double number() const;
    const std::string& text() const;
    const Table& table() const;
    Table& table();

  private:
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Table>> value_;
};

class Table {
  public:
    explicit Table(std::string path = "") : path_(std::move(path)) {}

    // The key path of this table, e.g. "images.home.front.2".
    const std::string& path() const { return path_; }

    // --- writing -------------------------------------------------------------
    Table& set(const Key& key, Value value);
    // The table under key, made (with its key path) when missing.
    Table& child(const Key& key);

    // --- reading -------------------------------------------------------------
    bool has(const Key& key) const { return entries_.count(key) > 0; }
    // Null when missing.
    const Value* find(const Key& key) const;
    // The table under key; throws when missing or not a table.
    const Table& operator[](const Key& key) const;
    double number(const Key& key) const;
    const std::string& text(const Key& key) const;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // The number of list entries 1, 2, 3 ... without a gap.
    size_t length() const;
    const std::map<Key, Value>& entries() const { return entries_; }

  private:
    const Value& at(const Key& key) const;
    std::string pathOf(const Key& key) const;

    std::string path_;
    std::map<Key, Value> entries_;
};

// The fields of an image record that the game reads; missing fields are 0 or "".
struct ImageRecord {
    double x = 0, y = 0, width = 0, height = 0;
    std::string image;
    std::string format;
};
ImageRecord recordOf(const Table& table);

}  // namespace data
