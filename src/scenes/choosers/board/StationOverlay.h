#pragma once
// The station overlay: a dark layer over the whole scene with three buttons that grow
// in and lead straight to the spa, the makeup station or the dressing station for one
// girl, skipping the map. It is asked before every other responder of its parent and
// takes every touch that begins anywhere; it has no close control, so it stays until
// a station button leads on.

#include <array>

#include "engine/Geometry.h"

class Layer;

namespace cards {

// Tags of the overlay's station buttons.
inline constexpr int kSpaButtonTag = 204;
inline constexpr int kMakeupButtonTag = 205;
inline constexpr int kDressButtonTag = 206;
inline constexpr int kOverlayZ = 10086;
inline constexpr int kOverlayPriority = 1024;

// The bottom-left corners of the unscaled spa, makeup and dressing buttons, in the
// parent's coordinates.
using StationPlaces = std::array<engine::Vec2, 3>;

// The card chooser's places: around the middle of the visible size (w, h).
StationPlaces visibleSizePlaces();

// Builds the overlay as a child of `parent` (a layer whose touch dispatching is on)
// for girl `girl`; the buttons grow from nothing to full size in growSeconds.
void StationOverlay(Layer* parent, int girl, const StationPlaces& places, double growSeconds);

}  // namespace cards
