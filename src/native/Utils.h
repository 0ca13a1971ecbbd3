#pragma once
// The app's native utility object: message boxes and yes/cancel alerts, file
// existence and data, HTTP GET, the feed URL, opening URLs, the photo album, store
// rating, pausing the game, the transparent-pixel hit test and press dimming.

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {
class Node;
}

namespace native {

class Utils : public engine::Ref {
  public:
    // The one shared instance, created on the first call.
    static Utils* sharedUtils();

    // Two-button alert; the callback receives "alertViewYes" for the confirm button and
    // "alertViewCancel" otherwise, with this object as sender.
    void startAlertView(
        const std::string& title, const std::string& message, const std::string& yes,
        const std::string& cancel,
        std::function<void(const std::string& event, engine::Ref* sender)> callback);

    // Dims a pressed node (on) or gives it its own colour back (off).
    void setColorDim(engine::Node* node, bool on);

    // True when the node's picture is transparent at a point in its own coordinates.
    static bool transparentHitTest(engine::Node* node, const engine::Vec2& local);
};

}  // namespace native
