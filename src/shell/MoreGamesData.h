#pragma once
// The cross-promotion feed: the list of other apps that the more-games button
// revolves through and the more-games popup lists. A refresh fetches the list as
// JSON over HTTP and then downloads the apps' icons into the writable folder, one at a
// time and in list order, reusing icon files that are already there (also from
// earlier runs). Two flags tell whether the list and its icons are ready or whether
// something failed; after a failure the more-games button on screen calls refresh
// again. The feed never retries by itself.

#include <memory>
#include <optional>
#include <string>

#include "native/Json.h"

class MoreGamesData {
  public:
    explicit MoreGamesData(std::string url);

    // Set at the end of the icon chain when nothing failed.
    bool isReady() const { return _isReady; }
    // The fetch, the decoding or an icon download failed.
    bool hasError() const { return _hasError; }
    // A fetch or its icon chain is under way.
    bool isRefreshing() const { return _isRefreshing; }
    // Starts a fetch unless one is under way; the outcome shows later in the flags.
    void refresh();
    // The decoded document, or null. Each app that has its icon on disk carries the
    // icon's full path in "icon_file".
    const native::Json* getData() const { return jsonTable ? &*jsonTable : nullptr; }

    // The name under which an icon URL is cached in the writable folder: the URL's last
    // segment made safe for a file name, with a short hash of the whole URL so that two
    // icons whose URLs end alike do not share a file.
    static std::string iconFileName(const std::string& iconUrl);

    const std::string url;
    // Set once the more-games button has logged that the native side gives no address.
    bool noAddressLogged = false;

  private:
    void handleFeedReply(int status, const std::string& headers, const std::string& body);
    // The app of the document at an index, or null past the end.
    native::Json* appAt(size_t index);
    // Walks the apps from nextApp_ on: cached icons are taken in this loop, and the
    // first icon that must be downloaded leaves it until its reply comes.
    void continueIconChain();
    void downloadIcon(const std::string& iconUrl, const std::string& fileName);
    void handleIconReply(const std::string& iconUrl, const std::string& fileName, int status,
                         const std::string& response);
    void iconSaved(const std::string& iconUrl, const std::string& fullPath);
    void finishIconChain();

    bool _isReady = false;
    bool _hasError = false;
    bool _isRefreshing = false;
    std::optional<native::Json> jsonTable;
    size_t nextApp_ = 0;
    // Replies that come after the feed is gone find this expired and do nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

namespace G {

// The game's one feed, made and refreshed while the globals load; null before.
extern MoreGamesData* moreGamesData;
// Makes the feed for the native side's address with "&format=json" and starts its
// first fetch (none without an address); a feed from an earlier start is dropped.
void loadMoreGamesData();

}  // namespace G
