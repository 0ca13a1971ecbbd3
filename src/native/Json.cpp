/*
 * Turns JSON text into Json values and back, keeping the nlohmann library out of the header.
 * parse() runs the library's event parser over a Builder, whose place() puts each value into the
 * innermost open container, so the tree grows in document order and a document cut short yields
 * nothing. The typed accessors answer with nothing when the value is of another kind. dump()
 * copies the value recursively into an ordered_json, which the library prints; the depth limit is
 * checked only while parsing.
 */
#include "native/Json.h"

#include <nlohmann/json.hpp>

namespace native {

namespace {

// Builds our value straight from the parser's events, without a second tree. The
// parser itself does not recurse, and the depth limit keeps every later walk shallow.
class Builder : public nlohmann::json_sax<nlohmann::json> {
  public:
    explicit Builder(std::string* error) : error_(error) {}

    bool null() override { return put(Json()); }
    bool boolean(bool value) override { return put(Json(value)); }
    bool number_integer(number_integer_t value) override {
        return put(Json(static_cast<int64_t>(value)));
    }
    bool number_unsigned(number_unsigned_t value) override {
        // The parser reports non-negative whole numbers here. Up to 9223372036854775807 they stay
        // int64_t; 9223372036854775808 becomes a double, so asInteger() gives nothing for it while
        // asNumber() still answers.
        if (value > static_cast<number_unsigned_t>(INT64_MAX))
            return put(Json(static_cast<double>(value)));
        return put(Json(static_cast<int64_t>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return put(Json(value)); }
    bool string(string_t& value) override { return put(Json(std::move(value))); }
    bool binary(binary_t&) override { return fail("binary values are not JSON text"); }
    bool start_object(std::size_t) override { return open(Json(Json::Object{})); }
    bool key(string_t& value) override {
        key_ = std::move(value);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json(Json::Array{})); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        return fail(ex.what());
    }

    std::optional<Json> result() {
        return done_ ? std::optional<Json>(std::move(root_)) : std::nullopt;
    }

  private:
    // Places a value in the open container (or as the root) and returns where it went.
    Json* place(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            // Already final for a lone scalar such as 42; open() takes it back for a container.
            done_ = true;
            return &root_;
        }
        Json* parent = open_.back();
        if (Json::Array* array = parent->asArray()) {
            array->push_back(std::move(value));
            return &array->back();
        }
        // Appended as written: a repeated name keeps its first value for find().
        Json::Object* object = parent->asObject();
        object->emplace_back(std::move(key_), std::move(value));
        return &object->back().second;
    }
    bool put(Json value) {
        place(std::move(value));
        return true;
    }
    bool open(Json container) {
        // Checked before the container is placed: with 128 open, a 129th is refused, but plain
        // values inside the 128th still go in.
        if (static_cast<int>(open_.size()) >= Json::kMaxDepth)
            return fail("nested deeper than " + std::to_string(Json::kMaxDepth) + " levels");
        Json* placed = place(std::move(container));
        // place() has just marked a root container as done; it is not until its own close()
        // empties open_.
        done_ = false;
        open_.push_back(placed);
        return true;
    }
    bool close() {
        open_.pop_back();
        done_ = open_.empty();
        return true;
    }
    bool fail(const std::string& reason) {
        if (error_) *error_ = reason;
        done_ = false;
        return false;
    }

    std::string* error_;
    Json root_;
    // The containers being filled, innermost last. Elements are appended only to the
    // innermost one, so the pointers to the outer ones stay valid.
    std::vector<Json*> open_;
    // The name waits here from key() until place() moves it out. For {"a":{"b":1}} the "a" is used
    // when the inner object opens, before "b" arrives, so one slot is enough.
    std::string key_;
    bool done_ = false;
};

nlohmann::ordered_json toNlohmann(const Json& value);

}  // namespace

std::optional<Json> Json::parse(std::string_view text, std::string* error) {
    Builder builder(error);
    // The whole text must be one document: anything but whitespace after the value is an error. On
    // success *error is left untouched.
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    if (!ok) return std::nullopt;
    return builder.result();
}

const Json* Json::find(std::string_view key) const {
    const Object* object = std::get_if<Object>(&value_);
    if (!object) return nullptr;
    for (const auto& [name, member] : *object) {
        if (name == key) return &member;
    }
    return nullptr;
}

Json* Json::find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).find(key));
}

std::optional<std::string> Json::stringAt(std::string_view key) const {
    const Json* member = find(key);
    if (!member || !member->isString()) return std::nullopt;
    return *member->asString();
}

void Json::set(std::string_view key, Json value) {
    if (!isObject()) value_ = Object{};
    // An existing member keeps its position in the order; only a new name goes to the end.
    if (Json* member = find(key)) {
        *member = std::move(value);
        return;
    }
    std::get<Object>(value_).emplace_back(std::string(key), std::move(value));
}

std::optional<bool> Json::asBool() const {
    if (const bool* flag = std::get_if<bool>(&value_)) return *flag;
    return std::nullopt;
}

// The stored kind decides, not the value: 2.0 and 1e3 are parsed as doubles and give nothing here.
std::optional<int64_t> Json::asInteger() const {
    if (const int64_t* whole = std::get_if<int64_t>(&value_)) return *whole;
    return std::nullopt;
}

std::optional<double> Json::asNumber() const {
    // Beyond 2^53 a double cannot hold every whole number: 9007199254740993 comes back as
    // 9007199254740992.
    if (const int64_t* whole = std::get_if<int64_t>(&value_)) return static_cast<double>(*whole);
    if (const double* number = std::get_if<double>(&value_)) return *number;
    return std::nullopt;
}

std::string Json::dump(int indent) const {
    // Bytes that are not UTF-8 (a value the game set itself) are shown replaced.
    return toNlohmann(*this).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {

nlohmann::ordered_json toNlohmann(const Json& value) {
    if (const std::string* text = value.asString()) return *text;
    if (const Json::Array* array = value.asArray()) {
        // Made an array explicitly, since a default ordered_json is null and an empty array would
        // print as null.
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const Json& element : *array) out.push_back(toNlohmann(element));
        return out;
    }
    if (const Json::Object* object = value.asObject()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (const auto& [key, member] : *object) out[key] = toNlohmann(member);
        return out;
    }
    // These test whether the optional holds a value, so false and 0 are returned as such and only
    // null falls through.
    if (auto flag = value.asBool()) return *flag;
    if (auto whole = value.asInteger()) return *whole;
    if (auto number = value.asNumber()) return *number;
    return nullptr;
}

}  // namespace

}  // namespace native
