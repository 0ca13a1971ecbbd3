#pragma once
// The app's native side as the game sees it: alerts and message boxes, the
// advertising service, the lifecycle hooks, HTTP and the photo album. On a phone
// these are platform services; here they are simulated so that the runner can
// answer alerts, send ad events and move the app to the background from a script.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace native {

// --- alerts and message boxes ----------------------------------------------------
enum class AlertAnswer { Yes, Cancel, Ok };
const char* alertAnswerName(AlertAnswer answer);

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // e.g. {"Cancel", "Yes"} or {"OK"}
    // Called on the main thread with the answer; may be empty for a plain message box.
    std::function<void(AlertAnswer)> onAnswer;
};

class Alerts {
  public:
    static Alerts& instance();
    void show(Alert alert);
    // Answers the newest open alert; false when none is open.
    bool answer(AlertAnswer answer);
    const std::vector<Alert>& open() const { return open_; }
    void reset() { open_.clear(); }

  private:
    std::vector<Alert> open_;
};

// --- advertising ------------------------------------------------------------------
enum class AdMode { Off, Manual, Auto };

class AdService {
  public:
    static AdService& instance();
    void setMode(AdMode mode) { mode_ = mode; }
    AdMode mode() const { return mode_; }
    // Where ad events ("interstitialDidShow", …) go; set by the game's shell.
    void setEventSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    // The game asks for an interstitial of a kind (e.g. "TP", "CBCP"). In auto mode the
    // simulated service shows it 0.5 s later and dismisses it 1.5 s after that.
    void requestInterstitial(const std::string& kind);
    const std::vector<std::string>& requests() const { return requests_; }
    // Delivers an event on the main thread now.
    void deliver(const std::string& event);
    // Delivers an event from another thread: it reaches the game at the next step.
    void deliverFromThread(const std::string& event);
    void reset();

  private:
    AdMode mode_ = AdMode::Off;
    std::function<void(const std::string&)> sink_;
    std::vector<std::string> requests_;
};

// --- lifecycle ----------------------------------------------------------------------
class Lifecycle {
  public:
    static Lifecycle& instance();
    void setHandlers(std::function<void()> onBackground, std::function<void()> onForeground);
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return background_; }
    void reset();

  private:
    std::function<void()> onBackground_, onForeground_;
    bool background_ = false;
};

// --- HTTP -------------------------------------------------------------------------
// A GET whose reply comes back on the main thread. Only http(s) and file URLs are
// accepted; anything else fails at once. A body larger than kMaxBodyBytes fails (a
// feed is a few kilobytes, an icon a few hundred), and so does a request redirected
// more than kMaxRedirects times or to anything but http(s).
struct HttpReply {
    bool ok = false;
    int status = 0;
    std::string body;
    std::string headers;  // the response headers as one text ("" when none)
};
class Http {
  public:
    static constexpr size_t kMaxBodyBytes = 4 * 1024 * 1024;
    // All the headers of one reply (redirects' included).
    static constexpr size_t kMaxHeaderBytes = 256 * 1024;
    static constexpr long kMaxRedirects = 5;

    static Http& instance();
    Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;
    // Cancels and joins every worker still running (the game is ending).
    ~Http();

    // Tests can replace the transport; the default reads file:// URLs and fails the rest
    // unless a network transport was installed by the player. A transport blocks until
    // its answer is in and runs on a worker thread; a long one should give up soon after
    // stopping() turns true.
    using Transport = std::function<HttpReply(const std::string& url)>;
    // Main thread only, and not while requests run (they keep the transport they began with).
    void setTransport(Transport transport) { transport_ = std::move(transport); }

    // Main thread only. The reply comes once, as posted work on the main thread at a
    // later step, never inside get(): file and refused addresses at the next step, http(s)
    // once its worker thread has the answer. When the native side is reset or the game
    // ends first, the reply is dropped: onReply is destroyed, on the main thread, without
    // being called. Whatever onReply captures must therefore live until then or be
    // checked through a weak handle when it runs.
    void get(const std::string& url, std::function<void(const HttpReply&)> onReply);
    // Workers whose reply has not been delivered yet.
    size_t pending() const { return requests_.size(); }
    // True while reset() or the end of the game is cancelling the workers; any thread.
    bool stopping() const { return stopping_.load(); }

    // Main thread only: cancels every request (stopping() turns true for their
    // transports), joins their workers, drops their replies, forgets the transport and
    // goes back to delivering replies as they come.
    void reset();

    // Main thread only; headless runs. Every http(s) reply is delivered `delay`
    // simulated seconds after its request, at the start of the first step at or past
    // that time (steps counted whether the game is paused or not), so a run gives the
    // same log on any machine. When the transport has not answered by then, the clock
    // waits for it in real time, up to `timeout` seconds after the request, and then
    // delivers a failed reply (the worker is joined later).
    void setSimulatedDelivery(double delay, double timeout);

  private:
    struct Request;
    void startWorker(const std::string& url, std::function<void(const HttpReply&)> onReply);
    void deliver(uint64_t id);
    void stopWorkers();
    void deliverDue();
    void joinAbandoned(bool wait);

    Transport transport_;
    std::vector<std::unique_ptr<Request>> requests_;  // main thread only
    uint64_t nextRequest_ = 1;
    std::mutex postMutex_;              // a worker posts its reply only while stopping is false
    std::condition_variable answered_;  // a simulated-delivery worker has its reply
    std::atomic<bool> stopping_{false};

    // Simulated delivery: the host's clock (step intervals since it was turned on), the
    // delay and time-out, and the workers whose reply timed out, still to be joined.
    bool simulated_ = false;
    double delay_ = 0, timeout_ = 0;
    double hostTime_ = 0;
    int stepHook_ = 0;
    std::vector<std::unique_ptr<Request>> abandoned_;
};

// --- settings the native side supplies, and the photo album -----------------------
class NativeSettings {
  public:
    static NativeSettings& instance();
    std::string feedUrl;                   // the cross-promotion address
    std::vector<std::string> savedPhotos;  // paths handed to the photo album
    void reset();
};

// Resets every native service (between tests, or a fresh start of the game).
void resetAll();

}  // namespace native
