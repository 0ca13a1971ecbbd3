// The cross-promotion feed on any reply body: the document's checks, the bounds on apps
// and names, icon addresses and their file names. Icons answer 404, so the chain ends.

#include <chrono>
#include <thread>

#include "FuzzSupport.h"
#include "native/NativeHost.h"
#include "shell/MoreGamesData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::folder();
    const std::string body = fuzz::text(data, size);
    native::Http::instance().setTransport([&body](const std::string& url) {
        if (url == "http://feed.test/?format=json")
            return native::HttpReply{true, 200, body, "Content-Type: application/json\r\n"};
        return native::HttpReply{false, 404, "", ""};
    });
    {
        MoreGamesData feed("http://feed.test/?format=json");
        feed.refresh();
        // Replies come from worker threads, posted to the main thread.
        for (int i = 0; i < 20000 && feed.isRefreshing(); ++i) {
            fuzz::endStep();
            if (i > 100) std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        if (feed.isRefreshing()) __builtin_trap();  // the feed must finish
    }
    fuzz::endStep();
    return 0;
}
