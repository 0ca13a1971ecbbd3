#include "kit/ItemColumn.h"

#include <memory>
#include <vector>

#include "layers/Layer.h"

namespace shell {

namespace {

ItemColumnFactory& installed() {
    static ItemColumnFactory factory;
    return factory;
}

// The stand-in: the cells stacked as the sidebar stacks them, the top of the column at
// the top of the view, no scrolling and no clipping.
ItemColumn plainColumn(const ItemColumnSpec& spec) {
    Layer* column = Layer::create();
    column->setIgnoreAnchorPointForPosition(false);
    column->setAnchorPoint({0.5, 0.5});
    column->setContentSize({spec.width, spec.height});

    auto cells = std::make_shared<std::vector<engine::WeakRef<Layer>>>();
    auto restack = [cells, spec] {
        double total = 0;
        for (const auto& cell : *cells)
            if (Layer* c = cell.get()) total += c->getContentSize().height + spec.buttonYPadding;
        // Cells stand from the foot up in the order they came, the top one gap below
        // the view's top edge.
        double top = 0;
        for (const auto& cell : *cells) {
            Layer* c = cell.get();
            if (!c) continue;
            const double h = c->getContentSize().height;
            top += h + spec.buttonYPadding;
            c->setPosition(spec.width / 2 + spec.centerXOffset,
                           top - spec.buttonYPadding - h / 2 + (spec.height - total));
        }
    };

    ItemColumn result;
    result.layer = column;
    result.addSubLayer = [column, cells, restack](Layer* cell, int tag, ItemClick onClick) {
        if (!cell) return;
        cell->setIgnoreAnchorPointForPosition(false);
        cell->setTouchEndedHandler([onClick](Layer* sender, double x, double y) {
            if (onClick) onClick(sender, x, y);
        });
        column->addChild(cell, 1, tag);
        column->addToTouchResponders(cell);
        cells->push_back(cell);
        restack();
    };
    return result;
}

}  // namespace

ItemColumnFactory setItemColumnFactory(ItemColumnFactory factory) {
    ItemColumnFactory previous = std::move(installed());
    installed() = std::move(factory);
    return previous;
}

ItemColumn createItemColumn(const ItemColumnSpec& spec) {
    return installed() ? installed()(spec) : plainColumn(spec);
}

}  // namespace shell
