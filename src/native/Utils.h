#pragma once
// The app's native utility object: message boxes and yes/cancel alerts, file
// existence and data, HTTP GET, the feed URL, opening URLs, the photo album, store
// rating, pausing the game, the transparent-pixel hit test and press dimming.
//
// Alerts, HTTP, the feed address and the photo album are those of the native host
// (native/NativeHost.h): simulated for tests and the runner, real in the window.
// Every callback into the game runs on the main thread under the error handler.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {
class Node;
}

namespace native {

// The whole text of a file, freed as soon as the owner lets it go.
class FileData {
  public:
    explicit FileData(std::string data) : data_(std::move(data)) {}
    const std::string& getData() const { return data_; }

  private:
    std::string data_;
};

class Utils : public engine::Ref {
  public:
    // The one shared instance, created on the first call.
    static Utils* sharedUtils();
    // A separate instance for one HTTP request. It keeps itself alive until its reply
    // has been delivered, or dropped when the native side is reset or the game ends.
    static Utils* create();

    // --- files ---------------------------------------------------------------
    // True when the file exists: a path relative to the search paths, or a full path.
    static bool isFileExist(const std::string& path);
    // The whole file as text; an empty text when it cannot be read.
    static std::unique_ptr<FileData> getFileData(const std::string& path);
    // The cross-promotion feed address, already holding a query part ("" when none).
    static std::string moreGamesURL();

    // --- HTTP ----------------------------------------------------------------
    using HttpCallback =
        std::function<void(int status, const std::string& headers, const std::string& response)>;
    // One asynchronous GET, main thread only; the callback comes once, on the main thread
    // at a later step (never inside this call), with the status (0 when no answer came),
    // the response headers as one text and the body. In raw mode a 200 body is written
    // under fileName in the writable folder and response is that file's full path. When
    // the native side is reset or the game ends first, the callback is dropped uncalled
    // (the worker is cancelled and joined): what it captures must outlive the request or
    // be checked through a weak handle when it runs.
    void httpGet(const std::string& url, HttpCallback callback, bool raw = false,
                 const std::string& fileName = "");

    // --- outside the game ----------------------------------------------------
    void openURL(const std::string& url);
    // Android: opens the store's rating page of this app.
    static void rateUsGP();
    // Copies the picture into the photo album folder; the callback receives
    // "saveToPhotosAlbumSuccess" or "saveToPhotosAlbumFailed" on the next step.
    void saveToPhotosAlbum(const std::string& path,
                           std::function<void(const std::string& event)> callback);
    // Where the photo album lives: the --album folder, else the user's pictures folder.
    static void setAlbumFolder(const std::string& dir);
    static std::string albumFolder();
    // How URLs are opened (the window installs the system's opener).
    static void setUrlOpener(std::function<void(const std::string& url)> opener);
    // Every URL and store rating opened in this run, for the runner and tests.
    static const std::vector<std::string>& openedUrls();

    // --- alerts --------------------------------------------------------------
    // One-button message; the callback runs when it is closed.
    void messageBox(const std::string& title, const std::string& message, const std::string& button,
                    std::function<void()> callback);
    // Two-button alert; the callback receives "alertViewYes" for the confirm button and
    // "alertViewCancel" otherwise, with this object as sender.
    void startAlertView(
        const std::string& title, const std::string& message, const std::string& yes,
        const std::string& cancel,
        std::function<void(const std::string& event, engine::Ref* sender)> callback);

    // --- the game --------------------------------------------------------------
    // The game stands still while a full-screen ad covers it, and goes on after it.
    static void pauseGame();
    static void resumeGame();

    // Dims a pressed node (on) or gives it its own colour back (off). The pictures it
    // carries are dimmed with it, since a node's colour does not reach its children.
    void setColorDim(engine::Node* node, bool on);

    // True when the node's picture is transparent at a point in its own coordinates;
    // for a node that carries several pictures, the composite as drawn.
    static bool transparentHitTest(engine::Node* node, const engine::Vec2& local);

    // Drops the shared instance and every record: a fresh native side.
    static void reset();

  private:
    Utils() = default;
};

}  // namespace native
