/*
 * Formats the whole line first, while args is still open, then logs it.
 */
#include "core/Log.h"

#include <cstdarg>

#include "engine/Log.h"

void cclog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = engine::formatv(format, args);
    va_end(args);
    engine::logLine(line);
}
