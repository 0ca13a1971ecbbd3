#pragma once
// What the More Games popup needs of the station kit's item sidebar: a vertical list,
// placed by its centre, that takes cells from the foot up (each new one above the
// ones before) and reports a tap on a cell with the release point in world
// coordinates. The kit installs its sidebar factory here when it loads; until then a
// plain column without scrolling stands in.

#include <functional>

class Layer;

namespace shell {

using ItemClick = std::function<void(Layer* item, double x, double y)>;

struct ItemColumn {
    Layer* layer = nullptr;  // the list itself, to be added to a parent
    // subLayer, tag, onClick: the next cell, above every cell added before it.
    std::function<void(Layer* subLayer, int tag, ItemClick onClick)> addSubLayer;
};

struct ItemColumnSpec {
    double width = 0, height = 0;
    double centerXOffset = 0;   // shift of the cells' centres from the view's centre
    double buttonYPadding = 0;  // the gap above each cell
    bool noScaleOnClick = false;
    bool noSoundOnClick = false;
};

using ItemColumnFactory = std::function<ItemColumn(const ItemColumnSpec& spec)>;

// Installs the sidebar factory (an empty one brings the stand-in back) and returns
// the one it replaces.
ItemColumnFactory setItemColumnFactory(ItemColumnFactory factory);
ItemColumn createItemColumn(const ItemColumnSpec& spec);

}  // namespace shell
