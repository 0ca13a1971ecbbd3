/*
 * Catches exceptions from callbacks and passes their text to one process-wide handler, or to the
 * log when none is set.
 */
#include "engine/Guard.h"

#include "engine/Log.h"

namespace engine {

namespace {
ErrorHandler& handler() {
    static ErrorHandler h;
    return h;
}
}  // namespace

void setErrorHandler(ErrorHandler h) {
    handler() = std::move(h);
}

void reportError(const std::string& message) {
    if (handler()) {
        // Called through a copy, so a handler that calls setErrorHandler does not destroy the
        // function that is running.
        ErrorHandler h = handler();
        try {
            h(message);
        } catch (...) {
            logLine("error: " + message);
        }
        return;
    }
    logLine("error: " + message);
}

void guarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        reportError(e.what());
    } catch (...) {
        reportError("unknown exception");
    }
}

bool guardedBool(const std::function<bool()>& fn, bool onError) {
    // Stays at onError when fn throws before the assignment.
    bool result = onError;
    guarded([&] { result = fn(); });
    return result;
}

}  // namespace engine
