#pragma once
// The one error handler. Every call the engine makes into the game runs under it:
// the failed call is abandoned, the error is logged with the call stack, and the
// game goes on with its next event.

#include <string>

namespace G {

// Logs a line of 40 dashes, the error label with the message and an empty line, the
// call stack, and the dashes again. The message is written as it is, never used as a
// format.
void TRACKBACK(const std::string& message);

// Makes TRACKBACK the engine's error handler.
void installErrorHandler();

}  // namespace G
