#pragma once
// Console log: one line per event, printf-style, no levels.

#include <cstdarg>
#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

// Replaces where log lines go (standard output by default); returns the old sink.
// Any thread.
LogSink setLogSink(LogSink sink);
// Any thread (the HTTP workers log too). Lines are written one at a time: the sink is
// never called by two threads at once, so it need not lock, and it may log itself.
void logLine(const std::string& line);
void logf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatv(const char* format, va_list args);
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Processor time in seconds, for the "loaded ... in %.2f seconds" lines.
double processorTime();

}  // namespace engine
