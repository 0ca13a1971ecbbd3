#pragma once
// The item sidebar: a vertical, freely scrolling column of picture items from which
// the player picks a choice (hair, eye colours, garments, the games of the more-games
// popup). Items are stacked from the foot of the column upwards, one gap above each;
// a tap on an item marks it selected, scrolls it fully into view and reports it
// through the callback given with it. The sidebar knows nothing of what items mean.

#include <functional>
#include <optional>
#include <string>

#include "layers/ScrollLayer.h"

class Sidebar;

// Called with the tapped item and the touch's release point (world).
using SidebarClick = std::function<void(Layer* item, double x, double y)>;
// Fields to set on an item once its touch handlers are installed (it may replace them).
using SidebarItemAttributes = std::function<void(Layer* item)>;

class Sidebar : public ScrollLayer {
  public:
    // The two background pictures of an item added with a background pattern.
    static constexpr int kSelectedBackgroundTag = 101;  // shown while selected
    static constexpr int kBackgroundTag = 102;          // always shown
    // How long a tapped item takes to scroll fully into view.
    static constexpr double kScrollIntoViewDuration = 0.1;

    // A view of width x height placed by its centre; the whole view takes touches.
    static Sidebar* create(double width, double height, double centerXOffset, double buttonYPadding,
                           bool noScaleOnClick = false, bool noSoundOnClick = false);
    std::string className() const override { return "Sidebar"; }

    // Removes every item and starts the column afresh; the scroll position stays.
    void clear();
    // A SpriteLayer of the picture, added as addSubLayer adds it.
    void addItem(const std::string& image, int tag, SidebarClick onClick,
                 const SidebarItemAttributes& attrs = {},
                 const std::optional<std::string>& bgFormat = {});
    // Adds the layer above every item added before it and shows the column's top.
    void addSubLayer(Layer* subLayer, int tag, SidebarClick onClick,
                     const SidebarItemAttributes& attrs = {},
                     const std::optional<std::string>& bgFormat = {});
    // Shows the foot of the column at once, then after delay glides to its top.
    void scanThroughAnimate(double delay, double duration);

    double centerXOffset = 0;   // the items' centres from the view's centre
    double buttonYPadding = 0;  // the gap above each item
    bool noScaleOnClick = false;
    bool noSoundOnClick = false;
    double totalItemHeight = 0;
    engine::WeakRef<Layer> lastItemSelected;
    // Set by the stations while a pick settles: every tap is ignored.
    bool isEat = false;

  private:
    Sidebar() = default;
    void addBackgrounds(Layer* item, const std::string& bgFormat);
    void installTouchHandlers(Layer* item, SidebarClick onClick);
    void itemTapped(Layer* item, double x, double y, const SidebarClick& onClick);
    void markSelected(Layer* item);
    void scrollIntoView(Layer* item);
    void showColumnTop();
    double topOffset() const;
};

namespace config_sidebar {

// The one factory of the station kit's sidebars.
Sidebar* createSidebar(double width, double height, double centerXOffset, double buttonYPadding,
                       bool noScaleOnClick = false, bool noSoundOnClick = false);

}  // namespace config_sidebar
