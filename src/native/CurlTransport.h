#pragma once
// The network transport of the native host's HTTP: a blocking GET with libcurl that
// gives the status, the response headers as one text and the body. The native
// host calls it on a worker thread, so the game never waits for it; it gives up
// within a second once the host is stopping its workers.

#include "native/NativeHost.h"

namespace native {

// A request gives up after this long.
inline constexpr long kCurlTimeoutSeconds = 30;

Http::Transport curlTransport();

}  // namespace native
