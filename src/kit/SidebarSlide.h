#pragma once
// What the stations do with their item sidebar beside the sidebar's own work: slide it
// with its background picture in and out at the right edge of the canvas, fill it from
// a numbered picture series (with the remove item on top when asked), and cheer at
// every third pick. The makeup and the nail station run these same steps, each with
// its own look (where the slide rests) and its own sounds and counter.

#include <string>
#include <vector>

#include "kit/Sidebar.h"

namespace engine {
class Node;
}

namespace station_sidebar {

// The remove item's tag, above every numbered item.
constexpr int kRemoveItemTag = 1000;

// Where a slide rests. In: the background's centre at canvas width - w/2, out: at
// canvas width + w/2 (w its picture's width), plus backgroundOvershoot; the sidebar's
// centre then stands sidebarOffset right of the background's resting place.
struct SlideLook {
    double duration = 0.2;
    double backgroundOvershoot = 0;
    double sidebarOffset = 20;
};

// Slides the sidebar and its background in (on) or out. Nothing while the sidebar runs
// any action (a slide, or the delay of its scan), nor when the background already
// rests where it is asked to go; notAnimated moves both by w at once.
void toggleSidebar(Sidebar* sidebar, engine::Node* background, const SlideLook& look, bool on,
                   bool notAnimated = false);

// Empties the sidebar and adds the pictures of the series from endNum down to startNum
// (startNum on top, each tagged with its number) and, when asked, the remove item
// (G::noDress) above them, all with the same handler; then shows the column's foot and
// glides to its top after 0.1 s in 0.3 s, and frees the textures nothing uses.
void reloadSidebar(Sidebar* sidebar, const std::string& imgFormat, int startNum, int endNum,
                   const SidebarClick& clickCallback, const SidebarItemAttributes& attrs,
                   bool needResetButton);

// The praise at every third pick: one of the sounds, each as likely, from the game's
// random source.
class PickCheer {
  public:
    explicit PickCheer(std::vector<std::string> sounds) : sounds_(std::move(sounds)) {}
    // Counts one pick; on a multiple of three plays a sound at once or, with a node,
    // `delay` seconds later on that node (so it ends with the node's scene).
    void countPick(engine::Node* delayOn = nullptr, double delay = 0);
    void restart() { count = 0; }
    const std::vector<std::string>& sounds() const { return sounds_; }

    int count = 0;

  private:
    std::vector<std::string> sounds_;
};

}  // namespace station_sidebar
