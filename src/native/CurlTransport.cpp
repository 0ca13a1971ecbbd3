/*
 * Performs blocking HTTP GETs with libcurl and wraps them as a transport function for Http. Each
 * request gets its own handle, and its body and headers are gathered through size-limited sinks
 * while a progress callback watches for shutdown. A completed transfer yields its status, body and
 * headers; a failed one is logged where the cause is recognised and yields an empty reply.
 */
#include "native/CurlTransport.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/Log.h"

namespace native {

namespace {

// The body and the headers each grow only up to their limit; one more byte stops the
// transfer, so a server that sends without end is cut off rather than filling memory.
struct BoundedSink {
    std::string* text;
    size_t limit;
    bool tooLarge = false;
};

size_t appendBounded(char* data, size_t size, size_t count, void* target) {
    auto* sink = static_cast<BoundedSink*>(target);
    const size_t bytes = size * count;
    // Checked before appending, so the text never passes the limit, though exactly reaching it is
    // allowed. Returning 0 for a non-empty block makes libcurl stop with a write error.
    if (sink->text->size() + bytes > sink->limit) {
        sink->tooLarge = true;
        return 0;
    }
    sink->text->append(data, bytes);
    return bytes;
}

// A non-zero answer aborts the transfer: the game is ending or the native side resets.
int abortWhenStopping(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return Http::instance().stopping() ? 1 : 0;
}

void initialiseOnce() {
    // curl_global_init has to finish before any handle is made; call_once makes concurrent first
    // requests wait for it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void logFailure(const std::string& url, CURLcode result, const BoundedSink& sink,
                const BoundedSink& headers) {
    // The sinks' flags come first because an overflow reaches libcurl only as a general write
    // error. Results without a branch here, such as an abort by the progress callback, are not
    // logged.
    if (sink.tooLarge) {
        engine::logf("native http: the reply from \"%s\" is larger than %zu bytes, refused",
                     url.c_str(), Http::kMaxBodyBytes);
    } else if (headers.tooLarge) {
        engine::logf("native http: the headers from \"%s\" are larger than %zu bytes, refused",
                     url.c_str(), Http::kMaxHeaderBytes);
    } else if (result == CURLE_TOO_MANY_REDIRECTS) {
        engine::logf("native http: \"%s\" redirects more than %ld times, given up", url.c_str(),
                     Http::kMaxRedirects);
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        engine::logf("native http: \"%s\" gave no answer in time", url.c_str());
    } else if (result == CURLE_UNSUPPORTED_PROTOCOL) {
        engine::logf("native http: \"%s\" leads to an address that is not http(s), refused",
                     url.c_str());
    }
}

HttpReply curlGet(const std::string& url, long timeoutSeconds) {
    initialiseOnce();
    HttpReply reply;
    CURL* curl = curl_easy_init();
    if (!curl) return reply;
    BoundedSink sink{&reply.body, Http::kMaxBodyBytes};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, Http::kMaxRedirects);
    // Limits both the first address and, with the next option, redirect targets to http and https,
    // so a redirect cannot lead to a local file.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Refuses early when the server announces a larger size; a body of unannounced length is still
    // stopped by appendBounded.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Http::kMaxBodyBytes));
    // Keeps libcurl from using signals for timeouts, which matters when requests run on several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    // libcurl calls the progress function only when this option is 0; without it a stop request
    // would go unnoticed until the transfer ended.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBounded);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    BoundedSink headers{&reply.headers, Http::kMaxHeaderBytes};
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendBounded);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &headers);
    const CURLcode result = curl_easy_perform(curl);
    // This refusal can come before any body byte reaches the sink, so the flag is set here to get
    // the same log message.
    if (result == CURLE_FILESIZE_EXCEEDED) sink.tooLarge = true;
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        // Another status, such as 404, leaves ok false but keeps the status, body and headers for
        // the caller.
        reply.ok = reply.status == 200;
    } else {
        // No answer (refused, timed out, bad address, too large): status 0 and nothing else.
        logFailure(url, result, sink, headers);
        reply = HttpReply();
    }
    curl_easy_cleanup(curl);
    return reply;
}

}  // namespace

Http::Transport curlTransport(long timeoutSeconds) {
    // The timeout is captured by value, so the returned function stays usable after this call
    // ends.
    return [timeoutSeconds](const std::string& url) { return curlGet(url, timeoutSeconds); };
}

}  // namespace native
