#pragma once
// The game's console log: one printf-style line per event, no levels.

// Formats the values into the format and writes the result as one line.
void cclog(const char* format, ...) __attribute__((format(printf, 1, 2)));
