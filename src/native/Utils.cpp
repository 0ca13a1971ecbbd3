/*
 * Carries the game's requests out to the file system, the native host and the Director, and hands
 * the answers back through callbacks run inside engine::guarded. All instances share one State,
 * which holds the shared instance, the URL opener, the album folder, the opened URLs and the
 * colours of dimmed nodes, so a setting made through one applies to all. HTTP replies and alert
 * answers arrive from the host, while the album result is posted to the Director. reset() replaces
 * the State as a whole.
 */
#include "native/Utils.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/WholeFile.h"
#include "native/NativeHost.h"

namespace native {

namespace {

// The colours a dimmed node and the pictures under it had before the press.
struct DimmedPart {
    // Weak, since a child may be freed while its parent is still dimmed; the restore then skips
    // it.
    engine::WeakRef<engine::Node> node;
    engine::Color3 original;
};
struct DimmedNode {
    engine::WeakRef<engine::Node> pressed;
    std::vector<DimmedPart> parts;
};

struct State {
    Utils* shared = nullptr;
    std::string albumFolder;
    std::function<void(const std::string&)> urlOpener;
    std::vector<std::string> openedUrls;
    std::vector<DimmedNode> dimmed;
};

State& state() {
    static State s;
    return s;
}

// Multiplies before dividing, as 166 / 255 in whole numbers would be 0. A channel of 255 becomes
// 166 and one of 100 about 65. The division loses detail, so the old colour is kept rather than
// worked back.
engine::Color3 dimmedColor(const engine::Color3& c) {
    constexpr int kDim = 166;  // of 255: the pressed look of a button
    return {c.r * kDim / 255, c.g * kDim / 255, c.b * kDim / 255};
}

// The node and every node under it, however deep: the walk keeps its own list.
void collectParts(engine::Node* node, std::vector<DimmedPart>& parts) {
    // A list instead of recursion, so a deep tree cannot exhaust the call stack. The node must not
    // be null here; setColorDim checks that first.
    std::vector<engine::Node*> toVisit{node};
    while (!toVisit.empty()) {
        engine::Node* at = toVisit.back();
        toVisit.pop_back();
        parts.push_back({at, at->getColor()});
        for (engine::Node* child : at->getChildren()) toVisit.push_back(child);
    }
}

// A variable that is set but empty counts as not set, so the next choice is tried.
std::string defaultAlbumFolder() {
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures)
        return pictures;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/Pictures";
    return engine::FileUtils::instance().getWritablePath() + "album";
}

// A name in the album folder that no earlier photo has taken.
std::filesystem::path freeAlbumPath(const std::filesystem::path& folder,
                                    const std::filesystem::path& name) {
    std::filesystem::path target = folder / name;
    // The number is put on the first name each time: with photo.png and photo-2.png taken, the
    // result is photo-3.png.
    for (int n = 2; std::filesystem::exists(target); ++n) {
        target =
            folder / (name.stem().string() + "-" + std::to_string(n) + name.extension().string());
    }
    return target;
}

}  // namespace

Utils* Utils::sharedUtils() {
    if (!state().shared) {
        state().shared = new Utils();
        state().shared->retain();  // outlives the frame's deferred release
    }
    return state().shared;
}

// Not retained here, unlike the shared instance: the reference httpGet takes is what carries it
// past the frame's deferred release.
Utils* Utils::create() {
    return new Utils();
}

bool Utils::isFileExist(const std::string& path) {
    if (!path.empty() && path[0] == '/') return std::filesystem::is_regular_file(path);
    return engine::FileUtils::instance().isFileExist(path);
}

std::unique_ptr<FileData> Utils::getFileData(const std::string& path) {
    std::optional<std::string> text = engine::FileUtils::instance().getStringFromFile(path);
    // An unreadable file and an empty one look the same to the caller, and the pointer is never
    // null.
    return std::make_unique<FileData>(text ? std::move(*text) : std::string());
}

std::string Utils::moreGamesURL() {
    return NativeSettings::instance().feedUrl;
}

void Utils::httpGet(const std::string& url, HttpCallback callback, bool raw,
                    const std::string& fileName) {
    // The request holds this object until its reply has been delivered or dropped; the
    // native host calls and destroys the reply on the main thread only.
    engine::RefPtr<Utils> self(this);
    // Everything is captured by value, because the caller's arguments may be gone when the reply
    // comes.
    auto deliver = [self, callback, raw, fileName](const HttpReply& reply) {
        std::string response = reply.body;
        // With another status the body is passed on unchanged even in raw mode, so response is a
        // path only after a 200.
        if (raw && reply.status == 200) {
            const std::string path = engine::FileUtils::instance().getWritablePath() + fileName;
            // Whole or not at all: a later run takes a file that is there as a good one.
            if (engine::writeWholeFile(path, reply.body)) {
                response = path;
            } else {
                engine::logf("httpGet: could not write %s", path.c_str());
                // Status 200 with an empty response is how the caller learns of the failed write.
                response.clear();
            }
        }
        engine::guarded([&] {
            if (callback) callback(reply.status, reply.headers, response);
        });
    };
    Http::instance().get(url, std::move(deliver));
}

void Utils::openURL(const std::string& url) {
    state().openedUrls.push_back(url);
    if (state().urlOpener) {
        state().urlOpener(url);
    } else {
        engine::logf("openURL: %s", url.c_str());
    }
}

void Utils::rateUsGP() {
    state().openedUrls.push_back("rateUsGP");
    engine::logLine("rateUsGP: store rating page opened");
}

void Utils::saveToPhotosAlbum(const std::string& path,
                              std::function<void(const std::string& event)> callback) {
    std::string event = "saveToPhotosAlbumFailed";
    // Passing this makes create_directories report a failure here instead of throwing; a folder
    // that is already there is no error.
    std::error_code error;
    const std::filesystem::path folder = albumFolder();
    std::filesystem::create_directories(folder, error);
    if (!error && std::filesystem::is_regular_file(path)) {
        const std::filesystem::path target =
            freeAlbumPath(folder, std::filesystem::path(path).filename());
        // Whole or not at all: a full album keeps no truncated photo.
        if (engine::copyWholeFile(path, target.string())) {
            NativeSettings::instance().savedPhotos.push_back(target.string());
            event = "saveToPhotosAlbumSuccess";
        }
    }
    if (event != "saveToPhotosAlbumSuccess")
        engine::logf("saveToPhotosAlbum: %s not saved", path.c_str());
    // Posted on failure too, so both results reach the caller by the same path.
    engine::Director::instance().post([callback, event] {
        engine::guarded([&] {
            if (callback) callback(event);
        });
    });
}

void Utils::setAlbumFolder(const std::string& dir) {
    state().albumFolder = dir;
}

std::string Utils::albumFolder() {
    return state().albumFolder.empty() ? defaultAlbumFolder() : state().albumFolder;
}

void Utils::setUrlOpener(std::function<void(const std::string& url)> opener) {
    state().urlOpener = std::move(opener);
}

const std::vector<std::string>& Utils::openedUrls() {
    return state().openedUrls;
}

void Utils::messageBox(const std::string& title, const std::string& message,
                       const std::string& button, std::function<void()> callback) {
    Alert alert;
    alert.title = title;
    alert.message = message;
    alert.buttons = {button};
    alert.onAnswer = [callback](AlertAnswer) {
        engine::guarded([&] {
            if (callback) callback();
        });
    };
    Alerts::instance().show(std::move(alert));
}

void Utils::startAlertView(
    const std::string& title, const std::string& message, const std::string& yes,
    const std::string& cancel,
    std::function<void(const std::string& event, engine::Ref* sender)> callback) {
    Alert alert;
    alert.title = title;
    alert.message = message;
    alert.buttons = {cancel, yes};
    alert.onAnswer = [this, callback](AlertAnswer answer) {
        // Each answer but Yes is reported as a cancel.
        const std::string event = answer == AlertAnswer::Yes ? "alertViewYes" : "alertViewCancel";
        engine::guarded([&] {
            if (callback) callback(event, this);
        });
    };
    Alerts::instance().show(std::move(alert));
}

void Utils::pauseGame() {
    engine::Director::instance().pause();
}
void Utils::resumeGame() {
    engine::Director::instance().resume();
}

void Utils::setColorDim(engine::Node* node, bool on) {
    if (!node) return;
    std::vector<DimmedNode>& dimmed = state().dimmed;
    // A node freed while dimmed may never get its off call, so its entry is dropped here. This has
    // to come before the search, since erasing afterwards could invalidate found.
    std::erase_if(dimmed, [](const DimmedNode& d) { return d.pressed.expired(); });
    auto found = std::find_if(dimmed.begin(), dimmed.end(),
                              [node](const DimmedNode& d) { return d.pressed.get() == node; });
    if (on) {
        if (found != dimmed.end()) return;  // already dimmed: do not darken twice
        DimmedNode entry{node, {}};
        collectParts(node, entry.parts);
        for (DimmedPart& part : entry.parts) part.node->setColor(dimmedColor(part.original));
        dimmed.push_back(std::move(entry));
        return;
    }
    if (found == dimmed.end()) return;
    // Only nodes recorded at the press are restored; a child added since then keeps its own
    // colour.
    for (DimmedPart& part : found->parts) {
        if (engine::Node* n = part.node.get()) n->setColor(part.original);
    }
    dimmed.erase(found);
}

void Utils::reset() {
    State& s = state();
    // Gives back the reference sharedUtils() took; the fresh State then makes the next
    // sharedUtils() create a new instance.
    if (s.shared) s.shared->release();
    s = State();
}

}  // namespace native
