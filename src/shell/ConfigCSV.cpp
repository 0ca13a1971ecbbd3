/*
 * Reads a settings table from CSV text and answers lookups by key, the key being a row's first
 * cell. The constructor splits the text into lines, parses and trims each one, and fills three
 * lists that share one index: lines, keys and rows. Lookups scan from firstRow(), pick the cell
 * for the current device class and convert it on demand, so text that is no number shows up only
 * when it is asked for. A missing key or an unusable value comes back as an empty optional, or is
 * left out of a list.
 */
#include "shell/ConfigCSV.h"

#include <cmath>

#include "core/DevicePickers.h"
#include "core/Log.h"
#include "engine/Log.h"
#include "native/Utils.h"

namespace {

// A fixed set, so neither the locale nor bytes beyond ASCII affect trimming.
bool isTrimmed(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string trim(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && isTrimmed(text[begin])) ++begin;
    while (end > begin && isTrimmed(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The -1 lets readNumber refuse the whole text at the first character that is not a hex digit.
int hexDigit(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::shared_ptr<ConfigCSV> ConfigCSV::create(const std::string& path) {
    std::unique_ptr<native::FileData> data = native::Utils::getFileData(path);
    // Copied into a string of its own, so the text outlives the file data released next.
    std::string text = data->getData();
    data.reset();  // the file's data is freed at once
    return std::make_shared<ConfigCSV>(text, path);
}

ConfigCSV::ConfigCSV(const std::string& text, const std::string& name) {
    const double start = engine::processorTime();
    _csvlines = splitLines(text);
    cclog("total %d CSV lines in file %s", static_cast<int>(_csvlines.size()), name.c_str());
    for (const std::string& csvLine : _csvlines) {
        Row row = parseCSVLine(csvLine);
        // Trimming comes after parsing, so padding inside quotes is lost as well.
        for (std::string& field : row) field = trim(field);
        // A blank line parses to no fields and gets no key, yet it still takes a place in each
        // list to keep the indexes equal.
        _csvkeys.push_back(row.empty() ? std::nullopt : std::optional<std::string>(row[0]));
        _csvtable.push_back(std::move(row));
    }
    cclog("ConfigCSV: CSV parsed in %.2f seconds", engine::processorTime() - start);
}

// Both kinds of empty key are passed over: none at all for a blank line, and empty text for a row
// whose first cell is blank.
bool ConfigCSV::hasSettings() const {
    for (size_t i = firstRow(); i < _csvkeys.size(); ++i)
        if (_csvkeys[i] && !_csvkeys[i]->empty()) return true;
    return false;
}

// Splitting happens before quotes are looked at, so a quoted field cannot run over a line end.
// Text ending in a newline yields a last empty line, and empty text yields one empty line.
std::vector<std::string> ConfigCSV::splitLines(const std::string& text) {
    std::string unified = text;
    for (char& c : unified) {
        if (c == '\r') c = '\n';
    }
    std::string joined;
    joined.reserve(unified.size());
    for (size_t i = 0; i < unified.size(); ++i) {
        joined += unified[i];
        // Newlines are merged in pairs. "a\r\nb" has become a, two newlines, b, and ends as two
        // lines. A single blank line between plain \n ends vanishes too, while one between \r\n
        // ends stays, as four newlines become two.
        if (unified[i] == '\n' && i + 1 < unified.size() && unified[i + 1] == '\n') ++i;
    }
    std::vector<std::string> lines;
    size_t begin = 0;
    for (size_t end; (end = joined.find('\n', begin)) != std::string::npos; begin = end + 1) {
        lines.push_back(joined.substr(begin, end - begin));
    }
    lines.push_back(joined.substr(begin));
    return lines;
}

// An empty line gives no fields, "a,,b" gives three with an empty middle one, and "a,b," gives
// two, because the loop stops once the position reaches the end. The callback gets the fields by
// reference and may change them before they are returned.
ConfigCSV::Row ConfigCSV::parseCSVLine(const std::string& line, char separator,
                                       const std::function<void(Row&)>& callback) {
    Row fields;
    const size_t n = line.size();
    size_t pos = 0;
    while (pos < n) {
        // A quote opens a quoted field only as its very first character; after a leading space it
        // is ordinary text.
        if (line[pos] == '"') {
            std::string field;
            size_t from = pos + 1;
            while (true) {
                size_t quote = line.find('"', from);
                if (quote == std::string::npos) {  // unclosed: the rest of the line
                    field += line.substr(from);
                    pos = n;
                    break;
                }
                field += line.substr(from, quote - from);
                // A doubled quote stands for one quote character and the field goes on: "a""b" is
                // read as a"b.
                if (quote + 1 < n && line[quote + 1] == '"') {
                    field += '"';
                    from = quote + 2;
                    continue;
                }
                // Past the closing quote: skip to just after the separator.
                size_t next = line.find(separator, quote + 1);
                // Anything between the closing quote and the next separator is dropped.
                pos = next == std::string::npos ? n : next + 1;
                break;
            }
            fields.push_back(std::move(field));
        } else {
            size_t next = line.find(separator, pos);
            if (next == std::string::npos) {
                fields.push_back(line.substr(pos));
                break;
            }
            fields.push_back(line.substr(pos, next - pos));
            pos = next + 1;
        }
    }
    if (callback) callback(fields);
    return fields;
}

// Accepts the text only if all of it is a number, so "12px" is refused, where strtod alone would
// return 12. Surrounding blanks and one sign are allowed.
std::optional<double> ConfigCSV::readNumber(const std::string& text) {
    const std::string s = trim(text);
    size_t i = 0;
    const size_t n = s.size();
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        i += 2;
        if (i == n) return std::nullopt;
        // Whole hex digits only: "-0x1F" gives 1, then 1 * 16 + 15 = 31, and returns -31.
        double value = 0;
        for (; i < n; ++i) {
            int digit = hexDigit(s[i]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        return negative ? -value : value;
    }
    const size_t numberStart = i;
    size_t digits = 0;
    while (i < n && isDigit(s[i])) ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && isDigit(s[i])) ++i, ++digits;
    }
    // Needs a digit on at least one side of the point, so ".5" and "5." pass while "." and words
    // such as "nan" do not.
    if (digits == 0) return std::nullopt;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < n && isDigit(s[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    // The form has been checked by now, and the sign is skipped here because it is applied below.
    double value = std::strtod(s.c_str() + numberStart, nullptr);
    return negative ? -value : value;
}

// The match is exact and the first of several equal keys wins. The reference points into the table
// and lasts as long as this object. A row found has at least its key, so an empty row means the
// key is missing.
const ConfigCSV::Row& ConfigCSV::line(const std::string& key) const {
    static const Row empty;
    for (size_t i = firstRow(); i < _csvtable.size(); ++i) {
        if (_csvkeys[i] && *_csvkeys[i] == key) return _csvtable[i];
    }
    return empty;
}

// Returns copies in file order. An empty search text matches every row that has a key.
std::vector<ConfigCSV::Row> ConfigCSV::linesKeyContains(const std::string& text) const {
    std::vector<Row> rows;
    for (size_t i = firstRow(); i < _csvtable.size(); ++i) {
        if (_csvkeys[i] && _csvkeys[i]->find(text) != std::string::npos)
            rows.push_back(_csvtable[i]);
    }
    return rows;
}

// The three cells from first on belong to the three device classes. With cells "a", "" and "c",
// the second class falls back to "a". The result is absent only when the row ends before first.
std::optional<std::string> ConfigCSV::deviceValue(const Row& row, size_t first) {
    auto cell = [&row](size_t i) -> std::optional<std::string> {
        return i < row.size() ? std::optional<std::string>(row[i]) : std::nullopt;
    };
    std::optional<std::string> value =
        G::iOSValue<std::optional<std::string>>(cell(first), cell(first + 1), cell(first + 2));
    if (!value || value->empty()) value = cell(first);
    return value;
}

// Parses the cell a second time, so a quoted "3,4" becomes the list 3 and 4. A single part must be
// a number. Among several, the parts that are not are left out: "1,x,3" gives 1 and 3. Empty text
// gives an empty list.
std::optional<ConfigCSV::Number> ConfigCSV::numberOf(const std::optional<std::string>& value) {
    if (!value) return std::nullopt;
    Row parts = parseCSVLine(*value);
    if (parts.size() == 1) {
        std::optional<double> single = readNumber(parts[0]);
        if (!single) return std::nullopt;
        return Number(*single);
    }
    std::vector<double> list;
    for (const std::string& part : parts) {
        if (std::optional<double> n = readNumber(part)) list.push_back(*n);
    }
    return Number(std::move(list));
}

std::optional<engine::Vec2> ConfigCSV::pointOf(const std::optional<std::string>& value) {
    std::optional<Number> number = numberOf(value);
    if (!number) return std::nullopt;
    // A single number is held as a plain double, so it is no point; only a list of exactly two
    // numbers is.
    const auto* list = std::get_if<std::vector<double>>(&*number);
    if (!list || list->size() != 2) return std::nullopt;
    return engine::Vec2((*list)[0], (*list)[1]);
}

std::optional<std::string> ConfigCSV::string(const std::string& key) const {
    const Row& row = line(key);
    if (row.empty()) return std::nullopt;
    return deviceValue(row, 1);
}

std::optional<ConfigCSV::Number> ConfigCSV::number(const std::string& key) const {
    return numberOf(string(key));
}

std::optional<engine::Vec2> ConfigCSV::point(const std::string& key) const {
    return pointOf(string(key));
}

std::optional<engine::Size> ConfigCSV::size(const std::string& key) const {
    std::optional<engine::Vec2> p = point(key);
    if (!p) return std::nullopt;
    return engine::Size(p->x, p->y);
}

ConfigCSV::StringCoord ConfigCSV::stringCoord(const std::string& key) const {
    const Row& row = line(key);
    if (row.empty()) return {std::nullopt, std::nullopt};
    // Cells 1 to 3 hold the string per device class and cells 4 to 6 the point. Either half may be
    // absent without the other.
    return {deviceValue(row, 1), pointOf(deviceValue(row, 4))};
}

std::vector<std::string> ConfigCSV::stringKeyContains(const std::string& text) const {
    std::vector<std::string> result;
    // Rows without a value are skipped here and in the number and point versions, so a position in
    // the result need not match that of the row.
    for (const Row& row : linesKeyContains(text)) {
        if (std::optional<std::string> v = deviceValue(row, 1)) result.push_back(*v);
    }
    return result;
}

std::vector<ConfigCSV::Number> ConfigCSV::numberKeyContains(const std::string& text) const {
    std::vector<Number> result;
    for (const Row& row : linesKeyContains(text)) {
        if (std::optional<Number> v = numberOf(deviceValue(row, 1))) result.push_back(*v);
    }
    return result;
}

std::vector<engine::Vec2> ConfigCSV::pointKeyContains(const std::string& text) const {
    std::vector<engine::Vec2> result;
    for (const Row& row : linesKeyContains(text)) {
        if (std::optional<engine::Vec2> v = pointOf(deviceValue(row, 1))) result.push_back(*v);
    }
    return result;
}

std::vector<engine::Size> ConfigCSV::sizeKeyContains(const std::string& text) const {
    std::vector<engine::Size> result;
    for (const engine::Vec2& p : pointKeyContains(text)) result.emplace_back(p.x, p.y);
    return result;
}

std::vector<ConfigCSV::StringCoord> ConfigCSV::stringCoordKeyContains(
    const std::string& text) const {
    std::vector<StringCoord> result;
    for (const Row& row : linesKeyContains(text)) {
        // Every matching row is kept, even with both halves absent, unlike in the other lists.
        result.emplace_back(deviceValue(row, 1), pointOf(deviceValue(row, 4)));
    }
    return result;
}
