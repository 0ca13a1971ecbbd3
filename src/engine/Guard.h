#pragma once
// Every call the engine makes into the game runs under the error handler: an
// exception is reported and the call is abandoned, and the game goes on.

#include <exception>
#include <functional>
#include <string>

namespace engine {

using ErrorHandler = std::function<void(const std::string& message)>;

void setErrorHandler(ErrorHandler handler);
// Runs fn; an exception is handed to the error handler.
void guarded(const std::function<void()>& fn);
bool guardedBool(const std::function<bool()>& fn, bool onError);
void reportError(const std::string& message);

}  // namespace engine
