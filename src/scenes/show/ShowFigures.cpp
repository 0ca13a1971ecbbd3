// The show's two figures: the girl (carried, or a girl in her default outfit) and the
// partner (carried and dressed, or the look's placeholder), each touched only on its
// drawn pixels and dragged, inside the band, turned round and raised as the look says.

#include "core/GameState.h"
#include "core/Log.h"
#include "engine/Guard.h"
#include "scenes/figure/ModelBuilder.h"
#include "scenes/show/ShowScene.h"

namespace show {

namespace {

// The slot's layer as a figure, detached from whatever still holds it. The slot holds
// its carry reference (taken once), so a layer only named by an earlier show that is
// still in that show's tree lives on; the home action lets it go.
SpriteLayer* takeUp(G::CarrySlot& slot) {
    auto* figure = dynamic_cast<SpriteLayer*>(slot.get());
    if (!figure) return nullptr;
    slot.carry(figure);
    if (figure->getParent()) figure->removeFromParent();
    return figure;
}

}  // namespace

void ShowLayer::placeGirl() {
    SpriteLayer* girl = G::DressupGirl ? takeUp(G::Model) : nullptr;
    if (G::DressupGirl && !girl)
        cclog("scene_show: no dressed girl is carried; the show dresses her in her default outfit");
    if (!girl) {
        // Kept in this scene's tree: the slot names her without a carry reference.
        girl = SpriteLayer::create();
        engine::guarded([girl] { model_builder::createModelLayer(girl); });
        G::Model.name(girl);
        G::DressupGirl = true;
        if (G::MakupGirl && G::MakeupLayer && !girl->getChildByTag(G::tagLayerMakeup)) {
            engine::Node* makeup = G::MakeupLayer.get();
            engine::guarded(
                [girl, makeup] { model_builder::initModelLayerWithMakeup(girl, makeup); });
        }
    }
    setUpFigure(girl, look_.girl, look_.frontZ, look_.girlTag);
}

void ShowLayer::placePartner() {
    if (!look_.partner) return;
    SpriteLayer* partner = G::DressupMan ? takeUp(G::AnotherModel) : nullptr;
    if (G::DressupMan && !partner)
        cclog("scene_show: no dressed partner is carried; the placeholder stands in");
    dressedPartner_ = partner != nullptr;
    if (dressedPartner_) {
        partner->setVisible(true);
        setUpFigure(partner, look_.dressedPartner, look_.backZ, look_.partnerTag);
        return;
    }
    partner = makePlaceholder();
    setUpFigure(partner, look_.placeholderPartner, look_.backZ, look_.partnerTag);
    partner->setVisible(look_.placeholderShown);
    if (!look_.placeholderBuilder && look_.placeholderPartnerPicture.empty()) {
        // It draws nothing: no pixel of it is ever hit.
        partner->setTouchThroughTransparentStrict(false);
        partner->setTouchThroughTransparent(true);
    }
}

SpriteLayer* ShowLayer::makePlaceholder() {
    if (look_.placeholderBuilder) {
        SpriteLayer* model = SpriteLayer::create();
        auto* build = look_.placeholderBuilder;
        engine::guarded([build, model] { build(model); });
        return model;
    }
    if (!look_.placeholderPartnerPicture.empty())
        return SpriteLayer::create(look_.placeholderPartnerPicture);
    return SpriteLayer::create();
}

void ShowLayer::setUpFigure(SpriteLayer* figure, const FigurePlace& place, int z, int tag) {
    figure->setTouchThroughTransparentStrict(true);
    // A fresh scale also undoes a turn left from an earlier visit.
    figure->setScale(place.scale.pick());
    figure->setPosition(place.position.pick());
    figure->moveOnTouch = true;
    figure->inside = look_.bandDrag;
    // A carried figure's handler from its last scene is replaced either way.
    figure->setTouchBeganHandler(nullptr);
    if (look_.mirroring || look_.raiseTouched) {
        const engine::WeakRef<ShowLayer> self(this);
        figure->setTouchBeganHandler([self](Layer* sender, double, double) {
            if (self) self->onFigureTouched(dynamic_cast<SpriteLayer*>(sender));
        });
    }
    stage_->addChild(figure, z, tag);
    stage_->addToTouchResponders(figure);
    if (look_.figurePriority) figure->setTouchPriority(*look_.figurePriority);
}

void ShowLayer::onFigureTouched(SpriteLayer* figure) {
    if (!figure) return;
    if (look_.mirroring && !G::isAndroid) figure->setScaleX(-figure->getScaleX());
    if (!look_.raiseTouched) return;
    figure->setLocalZOrder(look_.frontZ);
    SpriteLayer* other = figure == girl() ? partner() : girl();
    if (other) other->setLocalZOrder(look_.backZ);
}

}  // namespace show
