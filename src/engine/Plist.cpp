/*
 * Turns property-list XML into a tree of PlistValue and reads typed values back out of it.
 * parsePlist finds the top element and hands it to readNode, which calls itself for dictionary
 * values and array items. The lenient readers look a key up through find, then convert by the kind
 * readNode stored, and return the caller's fallback for a key that is absent. The brace parsers
 * share numbersIn and differ in how many numbers they demand.
 */
#include "engine/Plist.h"

#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

namespace engine {

namespace {

// An element with an unknown name comes back as Kind::None instead of failing the parse.
PlistValue readNode(const pugi::xml_node& node) {
    PlistValue v;
    std::string name = node.name();
    if (name == "dict") {
        v.kind = PlistValue::Kind::Dict;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (std::strcmp(child.name(), "key") != 0) continue;
            // The value is the next element after its key, with other node types skipped; a last
            // key without a value ends the loop and adds nothing.
            pugi::xml_node value = child.next_sibling();
            while (value && value.type() != pugi::node_element) value = value.next_sibling();
            if (!value) break;
            v.dict[child.text().get()] = readNode(value);
            // Moving child to the value makes the loop step continue after the pair.
            child = value;
        }
    } else if (name == "array") {
        v.kind = PlistValue::Kind::Array;
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element) v.array.push_back(readNode(child));
    } else if (name == "string" || name == "date") {
        v.kind = PlistValue::Kind::String;
        v.text = node.text().get();
    } else if (name == "data") {
        v.kind = PlistValue::Kind::Data;
        v.text = node.text().get();
    } else if (name == "integer" || name == "real") {
        v.kind = name == "integer" ? PlistValue::Kind::Integer : PlistValue::Kind::Real;
        // The text is kept beside the number, so stringOr returns it as written: "1.50" stays
        // "1.50".
        v.text = node.text().get();
        v.number = std::strtod(v.text.c_str(), nullptr);
    } else if (name == "true" || name == "false") {
        v.kind = PlistValue::Kind::Bool;
        v.boolean = name == "true";
    }
    return v;
}

}  // namespace

// The pointer refers into this value's own map, so it is good only while that entry exists.
const PlistValue* PlistValue::find(const std::string& key) const {
    auto it = dict.find(key);
    return it == dict.end() ? nullptr : &it->second;
}

double PlistValue::numberOr(const std::string& key, double fallback) const {
    const PlistValue* v = find(key);
    if (!v) return fallback;
    switch (v->kind) {
        case Kind::Integer:
        case Kind::Real:
            return v->number;
        case Kind::Bool:
            return v->boolean ? 1 : 0;
        case Kind::String: {
            char* end = nullptr;
            double d = std::strtod(v->text.c_str(), &end);
            // strtod leaves end at the start when it read no number: "abc" gives the fallback,
            // while "12px" gives 12.
            return end != v->text.c_str() ? d : fallback;
        }
        default:
            return fallback;
    }
}

std::string PlistValue::stringOr(const std::string& key, const std::string& fallback) const {
    const PlistValue* v = find(key);
    if (!v) return fallback;
    if (v->kind == Kind::String || v->kind == Kind::Data || v->kind == Kind::Integer ||
        v->kind == Kind::Real)
        return v->text;
    return fallback;
}

bool PlistValue::boolOr(const std::string& key, bool fallback) const {
    const PlistValue* v = find(key);
    if (!v) return fallback;
    if (v->kind == Kind::Bool) return v->boolean;
    if (v->kind == Kind::Integer || v->kind == Kind::Real) return v->number != 0;
    // Other text counts as false, not as the fallback: "yes" reads false.
    if (v->kind == Kind::String) return v->text == "true" || v->text == "1";
    return fallback;
}

std::optional<PlistValue> parsePlist(const std::string& xml, std::string* error) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        if (error) *error = result.description();
        return std::nullopt;
    }
    pugi::xml_node root = doc.child("plist");
    // Without a plist wrapper the document's own first element is taken as the top value.
    pugi::xml_node top = root ? root.first_child() : doc.first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    if (!top) {
        if (error) *error = "no property list inside";
        return std::nullopt;
    }
    return readNode(top);
}

namespace {
// Reads the numbers of a brace expression in order.
std::vector<double> numbersIn(const std::string& text) {
    std::vector<double> out;
    const char* p = text.c_str();
    while (*p) {
        if (*p == '-' || *p == '+' || *p == '.' || (*p >= '0' && *p <= '9')) {
            char* end = nullptr;
            double d = std::strtod(p, &end);
            if (end == p) {
                // A lone sign or dot starts no number; stepping past it keeps the loop from
                // standing still.
                ++p;
                continue;
            }
            out.push_back(d);
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}
}  // namespace

std::optional<Vec2> parsePlistPoint(const std::string& text) {
    std::vector<double> n = numbersIn(text);
    if (n.size() != 2) return std::nullopt;
    return Vec2(n[0], n[1]);
}

std::optional<Rect> parsePlistRect(const std::string& text) {
    std::vector<double> n = numbersIn(text);
    // Braces and commas are skipped, not checked: "{{1,2},{30,40}}" yields 1, 2, 30, 40, and a
    // different count is refused.
    if (n.size() != 4) return std::nullopt;
    return Rect(n[0], n[1], n[2], n[3]);
}

}  // namespace engine
