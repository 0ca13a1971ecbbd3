#include "kit/NumberedPath.h"

#include <cctype>
#include <cstdlib>

namespace {

// The number written out to a least width, zero- or space-padded after the sign.
std::string padded(int number, size_t width, bool zeroPad) {
    const std::string sign = number < 0 ? "-" : "";
    std::string digits = std::to_string(std::llabs(static_cast<long long>(number)));
    if (zeroPad) {
        while (sign.size() + digits.size() < width) digits.insert(0, 1, '0');
        return sign + digits;
    }
    std::string text = sign + digits;
    while (text.size() < width) text.insert(0, 1, ' ');
    return text;
}

}  // namespace

std::string numberedPath(const std::string& format, int number) {
    std::string out;
    bool filled = false;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // %[0][width](d|i); anything else is copied as it stands.
        size_t j = i + 1;
        const bool zeroPad = format[j] == '0';
        if (zeroPad) ++j;
        size_t width = 0;
        while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])) &&
               width < 100)
            width = width * 10 + static_cast<size_t>(format[j++] - '0');
        if (filled || j >= format.size() || (format[j] != 'd' && format[j] != 'i')) {
            out += format[i];
            continue;
        }
        out += padded(number, width, zeroPad);
        filled = true;
        i = j;
    }
    return out;
}
