#pragma once
// The device the game runs as, chosen at start-up, and the view geometry under the
// fixed-width design-resolution policy (the visible width is the design width).

#include <string>

#include "engine/Geometry.h"

namespace engine {

enum class OsKind { Ios, Android, Desktop };
enum class IosTarget { Iphone, Ipad };

struct PlatformProfile {
    OsKind os = OsKind::Desktop;
    IosTarget target = IosTarget::Iphone;
    Size frameSize{640, 1136};  // pixels
};

const char* osName(OsKind os);

class Platform {
  public:
    static Platform& instance();
    void setProfile(const PlatformProfile& profile);
    const PlatformProfile& profile() const { return profile_; }
    OsKind os() const { return profile_.os; }
    bool isIpad() const { return profile_.target == IosTarget::Ipad; }

    const Size& getFrameSize() const { return profile_.frameSize; }
    // Fixed width: the scale is frame width / design width, and the visible height
    // follows the frame's shape; the design size itself is kept as given.
    void setDesignResolutionSize(double width, double height);
    const Size& getDesignResolutionSize() const { return design_; }
    const Size& getVisibleSize() const { return visible_; }
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    // Frame pixels per design point.
    double getScale() const { return scale_; }

  private:
    PlatformProfile profile_;
    Size design_{640, 1136};
    Size visible_{640, 1136};
    double scale_ = 1;
};

}  // namespace engine
