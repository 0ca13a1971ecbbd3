#pragma once
// Reads a configuration file in comma-separated form and answers lookups by key,
// choosing the value of the current device class.
//
// Row 1 is a header. Column 1 holds the key; columns 2, 3 and 4 the value for the
// iphone4, iphone5 and ipad classes (an empty or missing cell falls back to column 2);
// columns 5, 6 and 7 optionally a point per class, written "x,y" in one quoted cell.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Geometry.h"

class ConfigCSV {
  public:
    using Row = std::vector<std::string>;
    // One number, or a list of numbers for a cell that holds several.
    using Number = std::variant<double, std::vector<double>>;
    using StringCoord = std::pair<std::optional<std::string>, std::optional<engine::Vec2>>;

    // Reads and parses the file (relative to the resource search paths). A file that
    // cannot be read is taken as empty text.
    static std::shared_ptr<ConfigCSV> create(const std::string& path);
    // Parses text that is already in memory; the name is used for the log line.
    ConfigCSV(const std::string& text, const std::string& name);

    bool ignoreHeader = true;
    std::vector<std::string> _csvlines;
    std::vector<Row> _csvtable;
    std::vector<std::optional<std::string>> _csvkeys;  // none for a row without fields

    // True when a row after the header has a key: false for an empty or garbled file.
    bool hasSettings() const;
    // The first row after the header whose key equals key; an empty row when none.
    const Row& line(const std::string& key) const;
    // Every row after the header whose key contains text, in file order.
    std::vector<Row> linesKeyContains(const std::string& text) const;

    std::optional<std::string> string(const std::string& key) const;
    std::optional<Number> number(const std::string& key) const;
    std::optional<engine::Vec2> point(const std::string& key) const;
    std::optional<engine::Size> size(const std::string& key) const;
    StringCoord stringCoord(const std::string& key) const;

    // The single-key result for every row whose key contains text; rows whose result is
    // none are left out.
    std::vector<std::string> stringKeyContains(const std::string& text) const;
    std::vector<Number> numberKeyContains(const std::string& text) const;
    std::vector<engine::Vec2> pointKeyContains(const std::string& text) const;
    std::vector<engine::Size> sizeKeyContains(const std::string& text) const;
    // Every row's pair, even when its members are none.
    std::vector<StringCoord> stringCoordKeyContains(const std::string& text) const;

    // CR becomes LF, each pair of LFs one LF (in one pass), then the text is split at LF;
    // the text after the last LF is a line too.
    static std::vector<std::string> splitLines(const std::string& text);
    // The line's fields, untrimmed. A field that begins with a double quote may hold the
    // separator, and two double quotes inside it stand for one. An unclosed quote takes
    // the rest of the line; characters between a closing quote and the next separator
    // are dropped. A separator at the very end adds no empty field.
    static Row parseCSVLine(const std::string& line, char separator = ',',
                            const std::function<void(Row&)>& callback = nullptr);
    // A decimal number (sign, fraction, exponent) or 0x hexadecimal, with white space
    // around allowed; none otherwise.
    static std::optional<double> readNumber(const std::string& text);

  private:
    // The cell of the device's column among first..first+2, falling back to first.
    static std::optional<std::string> deviceValue(const Row& row, size_t first);
    static std::optional<Number> numberOf(const std::optional<std::string>& value);
    static std::optional<engine::Vec2> pointOf(const std::optional<std::string>& value);
    size_t firstRow() const { return ignoreHeader ? 1 : 0; }
};
