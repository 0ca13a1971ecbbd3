#include "native/NativeHost.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <thread>

#include "engine/Director.h"
#include "engine/Guard.h"
#include "engine/Log.h"

namespace native {

// --- alerts and message boxes ----------------------------------------------------

const char* alertAnswerName(AlertAnswer answer) {
    switch (answer) {
        case AlertAnswer::Yes:
            return "yes";
        case AlertAnswer::Cancel:
            return "cancel";
        case AlertAnswer::Ok:
            return "ok";
    }
    return "";
}

namespace {

std::string joinButtons(const std::vector<std::string>& buttons) {
    std::string joined;
    for (const auto& button : buttons) {
        if (!joined.empty()) joined += "|";
        joined += button;
    }
    return joined;
}

// A message box (one button, or none) closes with ok; a two-button alert takes
// yes or cancel. Any other answer leaves the alert open.
bool alertTakes(const Alert& alert, AlertAnswer answer) {
    bool messageBox = alert.buttons.size() <= 1;
    return messageBox ? answer == AlertAnswer::Ok : answer != AlertAnswer::Ok;
}

}  // namespace

Alerts& Alerts::instance() {
    static Alerts alerts;
    return alerts;
}

void Alerts::show(Alert alert) {
    engine::logf("native alert: \"%s\" \"%s\" [%s]", alert.title.c_str(), alert.message.c_str(),
                 joinButtons(alert.buttons).c_str());
    open_.push_back(std::move(alert));
}

bool Alerts::answer(AlertAnswer answer) {
    if (open_.empty() || !alertTakes(open_.back(), answer)) return false;
    // Taken off the stack before its callback runs, so the callback may open another.
    Alert alert = std::move(open_.back());
    open_.pop_back();
    if (alert.onAnswer) engine::guarded([&] { alert.onAnswer(answer); });
    return true;
}

// --- advertising ------------------------------------------------------------------

namespace {

constexpr double kAutoShowDelay = 0.5;
constexpr double kAutoShowLength = 1.5;

struct TimedAdEvent {
    double due;
    std::string event;
};

// The simulated service keeps its own clock. It must go on while the game is paused,
// since an iOS interstitial pauses the game until it is dismissed, so it counts
// director steps (which go on while paused) and ticks from the main-thread queue,
// which runs at the start of every step, rather than from a per-frame callback.
struct AdTimers {
    std::vector<TimedAdEvent> pending;
    unsigned generation = 0;
    bool ticking = false;
};

AdTimers& adTimers() {
    static AdTimers timers;
    return timers;
}

// Seconds of steps made so far. A tick runs at the start of a step, before the step's
// own time has passed, hence one step less there.
double serviceTime(bool inTick) {
    engine::Director& director = engine::Director::instance();
    double steps = static_cast<double>(director.getStepIndex()) - (inTick ? 1.0 : 0.0);
    return steps * director.getAnimationInterval();
}

void tickAdTimers(unsigned generation);

void postAdTick(unsigned generation) {
    engine::Director::instance().post([generation] { tickAdTimers(generation); });
}

void tickAdTimers(unsigned generation) {
    AdTimers& timers = adTimers();
    if (generation != timers.generation) return;  // reset since this tick was posted
    double now = serviceTime(true);
    // Due events leave the list before delivery: a handler may request another ad.
    std::vector<TimedAdEvent> due;
    auto firstDue =
        std::stable_partition(timers.pending.begin(), timers.pending.end(),
                              [now](const TimedAdEvent& e) { return e.due > now + 1e-9; });
    std::move(firstDue, timers.pending.end(), std::back_inserter(due));
    timers.pending.erase(firstDue, timers.pending.end());
    for (const auto& event : due) AdService::instance().deliver(event.event);
    if (generation != timers.generation) return;
    timers.ticking = !timers.pending.empty();
    if (timers.ticking) postAdTick(generation);
}

void addAdTimer(double delay, std::string event) {
    AdTimers& timers = adTimers();
    timers.pending.push_back({serviceTime(false) + delay, std::move(event)});
    if (!timers.ticking) {
        timers.ticking = true;
        postAdTick(timers.generation);
    }
}

}  // namespace

AdService& AdService::instance() {
    static AdService service;
    return service;
}

void AdService::requestInterstitial(const std::string& kind) {
    requests_.push_back(kind);
    if (mode_ != AdMode::Auto) return;
    addAdTimer(kAutoShowDelay, "interstitialDidShow");
    addAdTimer(kAutoShowDelay + kAutoShowLength, "interstitialDidDismiss");
}

void AdService::deliver(const std::string& event) {
    if (!sink_) {
        engine::logf("native ads: \"%s\" has no listener", event.c_str());
        return;
    }
    // A copy: the handler may replace the sink.
    auto sink = sink_;
    engine::guarded([&] { sink(event); });
}

void AdService::deliverFromThread(const std::string& event) {
    // A real second thread posts the event, as the Android ad SDK does. Joining keeps
    // the runner deterministic: the event is queued before this returns and reaches
    // the game at the start of the next step.
    std::thread sender([event] {
        engine::Director::instance().post([event] { AdService::instance().deliver(event); });
    });
    sender.join();
}

void AdService::reset() {
    mode_ = AdMode::Off;
    sink_ = nullptr;
    requests_.clear();
    AdTimers& timers = adTimers();
    timers.pending.clear();
    timers.ticking = false;
    ++timers.generation;
}

// --- lifecycle ----------------------------------------------------------------------

Lifecycle& Lifecycle::instance() {
    static Lifecycle lifecycle;
    return lifecycle;
}

void Lifecycle::setHandlers(std::function<void()> onBackground,
                            std::function<void()> onForeground) {
    onBackground_ = std::move(onBackground);
    onForeground_ = std::move(onForeground);
}

void Lifecycle::enterBackground() {
    background_ = true;
    if (onBackground_) engine::guarded(onBackground_);
}

void Lifecycle::enterForeground() {
    background_ = false;
    if (onForeground_) engine::guarded(onForeground_);
}

void Lifecycle::reset() {
    onBackground_ = nullptr;
    onForeground_ = nullptr;
    background_ = false;
}

// --- HTTP -------------------------------------------------------------------------

namespace {

std::string schemeOf(const std::string& url) {
    auto colon = url.find("://");
    if (colon == std::string::npos) return {};
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%20" and the like become their characters; a stray "%" stays as it is.
std::string percentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

HttpReply readFileUrl(const std::string& url) {
    std::string path = percentDecode(url.substr(std::string("file://").size()));
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::logf("native http: cannot read \"%s\"", path.c_str());
        return {false, 404, {}, {}};
    }
    std::ostringstream body;
    body << in.rdbuf();
    return {true, 200, body.str(), {}};
}

}  // namespace

// What one worker thread fetches; owned by Http on the main thread, so that the reply
// callback is only ever called or destroyed there.
struct Http::Request {
    uint64_t id = 0;
    std::string url;
    std::function<void(const HttpReply&)> onReply;
    HttpReply reply;  // written by the worker before it posts, read after the join
    std::thread worker;
    // Simulated delivery: when it is due on the host's clock, when it was asked in real
    // time, and whether the worker has its reply (under postMutex_).
    double due = 0;
    std::chrono::steady_clock::time_point asked;
    bool answered = false;
};

Http& Http::instance() {
    static Http http;
    return http;
}

Http::Http() = default;

Http::~Http() {
    stopWorkers();
}

void Http::get(const std::string& url, std::function<void(const HttpReply&)> onReply) {
    std::string scheme = schemeOf(url);
    HttpReply reply;
    if (scheme == "http" || scheme == "https") {
        if (transport_) {
            startWorker(url, std::move(onReply));
            return;
        }
        engine::logf("native http: no network transport for \"%s\"", url.c_str());
    } else if (scheme == "file") {
        reply = readFileUrl(url);
    } else {
        engine::logf("native http: rejected \"%s\": only http, https and file addresses",
                     url.c_str());
    }
    if (!onReply) return;
    // The reply reaches the game as a call on the main thread, never inside get().
    engine::Director::instance().post([onReply = std::move(onReply), reply = std::move(reply)] {
        engine::guarded([&] { onReply(reply); });
    });
}

void Http::startWorker(const std::string& url, std::function<void(const HttpReply&)> onReply) {
    auto request = std::make_unique<Request>();
    Request* r = request.get();
    r->id = nextRequest_++;
    r->url = url;
    r->onReply = std::move(onReply);
    r->due = hostTime_ + delay_;
    r->asked = std::chrono::steady_clock::now();
    requests_.push_back(std::move(request));
    r->worker = std::thread([this, r, url, transport = transport_] {
        HttpReply reply;
        try {
            reply = transport(url);
        } catch (const std::exception& e) {
            engine::logf("native http: \"%s\" failed: %s", url.c_str(), e.what());
            reply = {};
        }
        std::lock_guard<std::mutex> lock(postMutex_);
        r->reply = std::move(reply);
        r->answered = true;
        if (stopping_) return;  // reset or the end of the game: nobody waits for it
        if (simulated_) {
            answered_.notify_all();  // delivered at its due step
            return;
        }
        const uint64_t id = r->id;
        engine::Director::instance().post([this, id] { deliver(id); });
    });
}

void Http::deliver(uint64_t id) {
    auto it = std::find_if(requests_.begin(), requests_.end(),
                           [id](const auto& r) { return r->id == id; });
    if (it == requests_.end()) return;  // dropped by a reset since it was posted
    std::unique_ptr<Request> request = std::move(*it);
    requests_.erase(it);
    request->worker.join();  // its last act was the post: it is ending or has ended
    if (request->onReply) engine::guarded([&] { request->onReply(request->reply); });
}

void Http::stopWorkers() {
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        stopping_ = true;
    }
    for (auto& request : requests_)
        if (request->worker.joinable()) request->worker.join();
    // The callbacks go here, on the main thread, uncalled.
    requests_.clear();
    joinAbandoned(true);
    stopping_ = false;
}

void Http::reset() {
    stopWorkers();
    transport_ = nullptr;
    if (stepHook_) engine::Director::instance().removeStepStartHook(stepHook_);
    stepHook_ = 0;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        simulated_ = false;
    }
    delay_ = timeout_ = hostTime_ = 0;
}

void Http::setSimulatedDelivery(double delay, double timeout) {
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        simulated_ = true;
    }
    delay_ = delay;
    timeout_ = timeout;
    if (!stepHook_)
        stepHook_ = engine::Director::instance().addStepStartHook([this] { deliverDue(); });
}

void Http::deliverDue() {
    hostTime_ += engine::Director::instance().getAnimationInterval();
    joinAbandoned(false);
    // In the order they were asked, every reply whose time has come; a step holds its
    // requests' replies back until they are in, or until their time-out.
    constexpr double kSameTime = 1e-9;
    while (!requests_.empty() && requests_.front()->due <= hostTime_ + kSameTime) {
        std::unique_ptr<Request> request = std::move(requests_.front());
        requests_.erase(requests_.begin());
        const auto deadline =
            request->asked + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(timeout_));
        bool answered = false;
        {
            std::unique_lock<std::mutex> lock(postMutex_);
            answered = answered_.wait_until(lock, deadline, [&] { return request->answered; });
        }
        HttpReply reply;
        if (answered) {
            request->worker.join();
            reply = std::move(request->reply);
        } else {
            engine::logf("native http: \"%s\" gave no answer within %.0f seconds",
                         request->url.c_str(), timeout_);
        }
        std::function<void(const HttpReply&)> onReply = std::move(request->onReply);
        if (!answered) abandoned_.push_back(std::move(request));
        if (onReply) engine::guarded([&] { onReply(reply); });
    }
}

void Http::joinAbandoned(bool wait) {
    for (auto it = abandoned_.begin(); it != abandoned_.end();) {
        bool answered = wait;
        if (!wait) {
            std::lock_guard<std::mutex> lock(postMutex_);
            answered = (*it)->answered;
        }
        if (!answered) {
            ++it;
            continue;
        }
        if ((*it)->worker.joinable()) (*it)->worker.join();
        it = abandoned_.erase(it);
    }
}

// --- settings ---------------------------------------------------------------------

NativeSettings& NativeSettings::instance() {
    static NativeSettings settings;
    return settings;
}

void NativeSettings::reset() {
    feedUrl.clear();
    savedPhotos.clear();
}

void resetAll() {
    Alerts::instance().reset();
    AdService::instance().reset();
    Lifecycle::instance().reset();
    Http::instance().reset();
    NativeSettings::instance().reset();
}

}  // namespace native
