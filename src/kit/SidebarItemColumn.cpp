// Gives the shell's More Games popup the kit's item sidebar as its list of games.

#include "kit/ItemColumn.h"
#include "kit/Sidebar.h"

namespace {

shell::ItemColumn sidebarColumn(const shell::ItemColumnSpec& spec) {
    Sidebar* sidebar = config_sidebar::createSidebar(spec.width, spec.height, spec.centerXOffset,
                                                     spec.buttonYPadding, spec.noScaleOnClick,
                                                     spec.noSoundOnClick);
    shell::ItemColumn column;
    column.layer = sidebar;
    engine::WeakRef<Sidebar> weak(sidebar);
    column.addSubLayer = [weak](Layer* subLayer, int tag, shell::ItemClick onClick) {
        if (Sidebar* s = weak.get()) s->addSubLayer(subLayer, tag, std::move(onClick));
    };
    return column;
}

const bool installed = [] {
    shell::setItemColumnFactory(sidebarColumn);
    return true;
}();

}  // namespace
