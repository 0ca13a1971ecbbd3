/*
 * Turns printf-style arguments into a string and passes each line to one replaceable sink, or to
 * standard output while none is set, with one lock covering both swap and write.
 */
#include "engine/Log.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {

namespace {
// Recursive: a sink may log, or replace itself, while it writes a line.
std::recursive_mutex& sinkMutex() {
    // Built on first use, so logging during static initialisation finds it ready.
    static std::recursive_mutex m;
    return m;
}
LogSink& currentSink() {
    static LogSink sink;
    return sink;
}
}  // namespace

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::recursive_mutex> lock(sinkMutex());
    LogSink old = std::move(currentSink());
    currentSink() = std::move(sink);
    return old;
}

void logLine(const std::string& line) {
    std::lock_guard<std::recursive_mutex> lock(sinkMutex());
    // A copy: the sink may replace itself while it runs.
    LogSink sink = currentSink();
    if (sink) {
        sink(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string formatv(const char* format, va_list args) {
    va_list copy;
    // Measuring uses up its list, hence the copy. For "%d" and 42, n is 2, the buffer holds 3 with
    // the terminator, and the result is cut to 2.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A formatting error also gives an empty string, which logf still sends as a line.
    if (n <= 0) return {};
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out = formatv(format, args);
    va_end(args);
    return out;
}

void logf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatv(format, args);
    va_end(args);
    logLine(line);
}

double processorTime() {
    // Counts the whole process's threads, not time spent waiting.
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace engine
