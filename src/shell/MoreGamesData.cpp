#include "shell/MoreGamesData.h"

#include <cctype>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "core/Log.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "native/Utils.h"
#include "shell/PictureFile.h"
#include "shell/WebLink.h"

namespace {

constexpr const char* kPartialSuffix = ".part";

bool safeFileNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
}

// FNV-1a: a cheap, stable hash; enough to tell icon URLs with the same last segment apart.
uint32_t shortHash(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

std::string writablePath(const std::string& fileName) {
    return engine::FileUtils::instance().getWritablePath() + fileName;
}

// The longest start of a UTF-8 text that fits in `bytes` and ends before a character's
// first byte, so that no character is cut in half.
void cutUtf8(std::string& text, size_t bytes) {
    if (text.size() <= bytes) return;
    size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
    text.resize(end);
}

}  // namespace

MoreGamesData::MoreGamesData(std::string url) : url(std::move(url)) {}

std::string MoreGamesData::iconFileName(const std::string& iconUrl) {
    const size_t slash = iconUrl.rfind('/');
    const std::string segment = slash == std::string::npos ? iconUrl : iconUrl.substr(slash + 1);
    std::string safe;
    for (char c : segment) safe += safeFileNameChar(c) ? c : '_';

    // Keep a short picture extension at the end, where the decoders and people look.
    std::string stem = safe, extension;
    const size_t dot = safe.rfind('.');
    if (dot != std::string::npos && dot > 0 && safe.size() - dot >= 2 && safe.size() - dot <= 5) {
        bool alnum = true;
        for (size_t i = dot + 1; i < safe.size(); ++i)
            alnum = alnum && std::isalnum(static_cast<unsigned char>(safe[i]));
        if (alnum) {
            stem = safe.substr(0, dot);
            extension = safe.substr(dot);
        }
    }
    // No hidden files and no names too long for the file system.
    for (char& c : stem) {
        if (c != '.') break;
        c = '_';
    }
    if (stem.empty()) stem = "icon";
    if (stem.size() > 64) stem.resize(64);

    char hash[16];
    std::snprintf(hash, sizeof hash, "_%08x", shortHash(iconUrl));
    return stem + hash + extension;
}

void MoreGamesData::refresh() {
    if (_isRefreshing) {
        cclog("More Games is already fetching data.");
        return;
    }
    // A fetch after a failed one is a retry: its lines are held back and shown only if
    // it succeeds; failed retries are counted in one line a minute.
    if (_hasError) {
        quiet_ = true;
        held_.clear();
    }
    _isRefreshing = true;
    _isReady = false;
    _hasError = false;
    jsonTable.reset();
    nextApp_ = 0;

    std::weak_ptr<int> alive = alive_;
    native::Utils::create()->httpGet(
        url, [this, alive](int status, const std::string& headers, const std::string& body) {
            if (alive.expired()) return;
            handleFeedReply(status, headers, body);
        });
    say("HTTP request to %s sent, waiting for response...", url.c_str());
}

void MoreGamesData::handleFeedReply(int status, const std::string& headers,
                                    const std::string& body) {
    say("More Games HTTP code: %d", status);
    say("More Games HTTP response header:\n%s", headers.c_str());

    if (status != 200) {
        say("non-200 HTTP code error.");
        _hasError = true;
    } else if (headers.find("application/json") == std::string::npos) {
        say("not application/json Content-Type error.");
        _hasError = true;
    } else {
        std::string reason;
        std::optional<native::Json> decoded = native::Json::parse(body, &reason);
        // The list is the feed: a document without an "apps" array is as broken as one
        // that does not decode, and a later refresh may bring a good one.
        if (!decoded || !decoded->find("apps") || !decoded->find("apps")->isArray()) {
            say("JSON data parse error.");
            if (!reason.empty()) say("%s", reason.c_str());
            jsonTable.reset();
            _hasError = true;
        } else {
            jsonTable = std::move(decoded);
            boundApps();
        }
    }

    if (!jsonTable) {
        endAttempt();
        return;
    }
    continueIconChain();
}

void MoreGamesData::boundApps() {
    native::Json::Array& apps = *jsonTable->find("apps")->asArray();
    if (apps.size() > kMaxApps) {
        say("More Games: the feed lists %zu apps, only the first %zu are taken", apps.size(),
            kMaxApps);
        apps.resize(kMaxApps);
    }
    for (native::Json& app : apps) {
        std::optional<std::string> name = app.stringAt("name");
        if (!name || name->size() <= kMaxNameBytes) continue;
        say("More Games: an app name of %zu bytes is cut to %zu", name->size(), kMaxNameBytes);
        cutUtf8(*name, kMaxNameBytes);
        app.set("name", std::move(*name));
    }
}

native::Json* MoreGamesData::appAt(size_t index) {
    native::Json::Array* apps = jsonTable ? jsonTable->find("apps")->asArray() : nullptr;
    if (!apps || index >= apps->size()) return nullptr;
    return &(*apps)[index];
}

void MoreGamesData::continueIconChain() {
    // A loop, not a call per app: a long run of cached icons costs no stack.
    for (;;) {
        native::Json* app = appAt(nextApp_);
        std::optional<std::string> icon = app ? app->stringAt("icon") : std::nullopt;
        if (!icon || icon->empty()) {
            finishIconChain();
            return;
        }
        // Icons come from the feed: only web addresses are downloaded, never a local file.
        if (!shell::isWebLink(*icon)) {
            say("More Games: the icon %s is not a web address, not downloaded", icon->c_str());
            _hasError = true;
            ++nextApp_;
            continue;
        }
        const std::string fileName = iconFileName(*icon);
        const std::string fullPath = writablePath(fileName);
        if (!native::Utils::isFileExist(fullPath)) {
            downloadIcon(*icon, fileName);
            return;
        }
        say("file cache for URL %s is found, no download required", icon->c_str());
        iconSaved(*icon, fullPath);
        ++nextApp_;
    }
}

void MoreGamesData::downloadIcon(const std::string& iconUrl, const std::string& fileName) {
    say("downloading %s as ... %s", iconUrl.c_str(), fileName.c_str());
    std::weak_ptr<int> alive = alive_;
    // Written under a partial name first: only a complete picture takes the cache name,
    // so a broken download is never taken for a cached icon in a later run.
    native::Utils::create()->httpGet(
        iconUrl,
        [this, alive, iconUrl, fileName](int status, const std::string&,
                                         const std::string& response) {
            if (alive.expired()) return;
            handleIconReply(iconUrl, fileName, status, response);
        },
        true, fileName + kPartialSuffix);
}

void MoreGamesData::handleIconReply(const std::string& iconUrl, const std::string& fileName,
                                    int status, const std::string& response) {
    const std::string fullPath = writablePath(fileName);
    const std::string partialPath = fullPath + kPartialSuffix;
    bool saved = false;
    if (status == 200) {
        if (response != partialPath) {
            say("warn: the full path of downloaded file (%s) doesn't match the one we "
                "calculated before.",
                response.c_str());
        }
        std::error_code error;
        if (!shell::pictureFileDecodes(partialPath)) {
            say("downloaded file for URL %s is not a picture", iconUrl.c_str());
        } else {
            std::filesystem::rename(partialPath, fullPath, error);
            saved = !error;
        }
    }
    if (!saved) {
        std::error_code ignored;
        std::filesystem::remove(partialPath, ignored);
    }

    if (saved) {
        iconSaved(iconUrl, fullPath);
    } else {
        _hasError = true;
        say("download failed for URL %s", iconUrl.c_str());
    }
    ++nextApp_;
    continueIconChain();
}

void MoreGamesData::iconSaved(const std::string& iconUrl, const std::string& fullPath) {
    say("URL %s saved to file %s", iconUrl.c_str(), fullPath.c_str());
    if (native::Json* app = appAt(nextApp_)) app->set("icon_file", fullPath);
}

void MoreGamesData::finishIconChain() {
    _isReady = !_hasError;
    if (_isReady) {
        const std::string dump = jsonTable->dump(2);
        endAttempt();
        cclog("More Games is ready, JSON inspect:\n%s", dump.c_str());
    } else {
        say("More Games data done with error, may initiate a refresh call to resolve the "
            "problem.");
        endAttempt();
    }
}

void MoreGamesData::say(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = engine::formatv(format, args);
    va_end(args);
    if (quiet_) {
        held_.push_back(std::move(line));
    } else {
        cclog("%s", line.c_str());
    }
}

void MoreGamesData::endAttempt() {
    _isRefreshing = false;
    const double now = engine::Director::instance().getTotalTime();
    if (_hasError) {
        if (!quiet_) {
            failedSince_ = now;  // the first failure, logged in full, opens the count
            return;
        }
        held_.clear();
        ++failedRetries_;
        // The game clock is a sum of frame times, so a minute of them can come out a
        // hair short of 60: a millisecond's slack keeps the count to a minute's retries.
        if (now - failedSince_ >= kRetryLogSeconds - 1e-3) {
            cclog("More Games: %d retries failed in the last %.0f s", failedRetries_,
                  now - failedSince_);
            failedRetries_ = 0;
            failedSince_ = now;
        }
        return;
    }
    if (quiet_) {
        for (const std::string& line : held_) cclog("%s", line.c_str());
        cclog("More Games: the feed answered after %d failed retries", failedRetries_);
    }
    quiet_ = false;
    held_.clear();
    failedRetries_ = 0;
}

namespace G {

MoreGamesData* moreGamesData = nullptr;

void loadMoreGamesData() {
    static std::unique_ptr<MoreGamesData> feed;
    const std::string address = native::Utils::moreGamesURL();
    feed = std::make_unique<MoreGamesData>(address + "&format=json");
    moreGamesData = feed.get();
    // Without an address there is nothing to fetch: the feed stays not ready and the
    // more-games button shows its message box, without retries that cannot succeed.
    if (address.empty()) {
        cclog("More Games: the native side gives no feed address, nothing fetched.");
        return;
    }
    moreGamesData->refresh();
}

}  // namespace G
