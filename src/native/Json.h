#pragma once
// A JSON document as the game reads it: decoded from text (escapes, surrogate pairs
// included, turned into UTF-8 as JSON defines them), looked into by member and
// element, changed in place and written back as readable text. Game code sees only
// this type, never the parser behind it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace native {

class Json {
  public:
    using Array = std::vector<Json>;
    // Members keep the order of the document.
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;  // null
    Json(bool value) : value_(value) {}
    Json(int64_t value) : value_(value) {}
    Json(double value) : value_(value) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(Array value) : value_(std::move(value)) {}
    Json(Object value) : value_(std::move(value)) {}

    // The decoded text, or nothing with the reason in error. Documents nested deeper
    // than kMaxDepth are refused, so that no walk over a decoded value runs out of stack.
    static constexpr int kMaxDepth = 128;
    static std::optional<Json> parse(std::string_view text, std::string* error = nullptr);

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }
    bool isObject() const { return std::holds_alternative<Object>(value_); }

    // The text of a string value; null for any other kind.
    const std::string* asString() const { return std::get_if<std::string>(&value_); }
    // The elements of an array; null for any other kind.
    const Array* asArray() const { return std::get_if<Array>(&value_); }
    Array* asArray() { return std::get_if<Array>(&value_); }
    // The members of an object; null for any other kind.
    const Object* asObject() const { return std::get_if<Object>(&value_); }
    Object* asObject() { return std::get_if<Object>(&value_); }
    std::optional<bool> asBool() const;
    // Whole numbers come back as they were written; others are null here.
    std::optional<int64_t> asInteger() const;
    // Any number, whole or not.
    std::optional<double> asNumber() const;

    // The member of an object; null when absent or when this is not an object.
    const Json* find(std::string_view key) const;
    Json* find(std::string_view key);
    // The member's text when it is a string, else nothing.
    std::optional<std::string> stringAt(std::string_view key) const;
    // Sets or adds a member; a value that is not an object becomes an empty one first.
    void set(std::string_view key, Json value);

    // Readable multi-line text, indented by `indent` spaces per level.
    std::string dump(int indent = 2) const;

  private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value_;
};

}  // namespace native
