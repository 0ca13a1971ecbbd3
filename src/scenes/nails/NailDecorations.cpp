// What decorates the nails besides paint: a nail sticker and any number of diamonds per
// nail, from the finger bench's second page, and a whole-hand set per hand, from the hand
// bench's set tool. Each offers its items in the sidebar with the remove item on top.

#include "core/Canvas.h"
#include "core/Log.h"
#include "core/World.h"
#include "engine/Random.h"
#include "kit/NumberedPath.h"
#include "scenes/nails/NailStation.h"

namespace scene_handmakeup {

namespace {

// Key of the flag kept on the set tool itself, telling whether its last touch asked the sidebar
// in.
constexpr const char* kAreTouched = "aretouched";
constexpr int kSetHolderZ = 5, kSetZ = 2;

// One counter for every diamond of the run's visits: a new diamond stands above the
// diamonds added since the last removal.
int lastDiamondNum = 0;
// Runs once at program start to register the reset. The constant exists only to make that call
// happen, so it must stay although nothing reads it.
const bool counterReset = G::registerWorldReset(G::WorldPart::Scenes, [] { lastDiamondNum = 0; });

// The remove item is known by its tag alone. Every other item's tag is the number of the picture
// it stands for, so no picture may use the reset button's number.
bool isRemoveItem(const Layer* item) {
    return item->getTag() == _tagSidebarResetButton;
}

}  // namespace

int NailStation::diamondCounter() {
    return lastDiamondNum;
}

// Lays one hidden set per hand at the same spot, told apart by tag. The first picture only gives
// the layers a size to be placed by: at 200 x 100 the position is (178, 579). A pick later swaps
// the picture and shows the set.
void NailStation::buildSets() {
    setHolder = SpriteLayer::create();
    setHolder->setAnchorPoint(engine::Vec2(0, 0));
    setHolder->setPosition(0, 0);
    model->addChild(setHolder, kSetHolderZ);
    for (int tag : {_tagWLeftPaster, _tagWRightPaster}) {
        SpriteLayer* set = SpriteLayer::create("hand/oneset/1.png");
        const engine::Size& size = set->getContentSize();
        set->setPosition(78 + size.width / 2, 529 + size.height / 2);
        set->setVisible(false);
        setHolder->addChild(set, kSetZ, tag);
    }
}

// Any value other than the left hand's tag means the right hand, here and in setNumber.
SpriteLayer* NailStation::setOf(int whichHand) const {
    return dynamic_cast<SpriteLayer*>(
        setHolder->getChildByTag(whichHand == _tagLeftHand ? _tagWLeftPaster : _tagWRightPaster));
}

// Returns a reference so that picks can write through it. 0 means that the hand wears no set.
int& NailStation::setNumber(int whichHand) {
    return whichHand == _tagLeftHand ? leftSetNum : rightSetNum;
}

// Brings the set of the hand on show in line with its stored number. The other hand's set is left
// as it is.
void NailStation::showSetIfChosen() {
    if (SpriteLayer* set = setOf(_whichHand)) set->setVisible(setNumber(_whichHand) > 0);
}

bool NailStation::offerItems(Layer* tool, const std::string& iconFormat, int first, int last,
                             const SidebarClick& pick, bool removeItem) {
    // The sidebar already holds this tool's items, so it is not filled again. False tells the
    // caller that nothing was reloaded.
    if (workingBenchTool.get() == tool) return false;
    workingBenchTool = tool;
    reloadSidebar(iconFormat, first, last, pick, {}, removeItem);
    return true;
}

// --- the nail sticker --------------------------------------------------------------------

void NailStation::configSidebarForImageReplacing(ToolLayer* tool, int childTag,
                                                 const std::string& iconFormat, int first, int last,
                                                 const std::string& imageFormat, bool removeItem,
                                                 SpriteLayer* nailLayer) {
    if (!tool || !nailLayer) return;
    // The handlers below stay with the tool and the sidebar, so they hold the station and the nail
    // weakly and do nothing once either is gone.
    engine::WeakRef<NailStation> self(this);
    engine::WeakRef<SpriteLayer> nail(nailLayer);
    auto pick = [self, nail, childTag, imageFormat](Layer* item, double, double) {
        auto* sticker = nail ? dynamic_cast<SpriteLayer*>(nail->getChildByTag(childTag)) : nullptr;
        if (!self || !sticker) return;
        // Removing only hides the sticker: the child must remain for the next pick to find by its
        // tag. It does not count as a pick.
        if (isRemoveItem(item)) {
            sticker->setVisible(false);
            return;
        }
        self->countPick();
        sticker->setSprite(numberedPath(imageFormat, item->getTag()));
        sticker->setVisible(true);
    };
    tool->addTouchBeganAction([=](ToolLayer* t, double, double) {
        if (!self) return;
        self->toggleSidebar(true);
        self->offerItems(t, iconFormat, first, last, pick, removeItem);
    });
}

// --- the diamonds ----------------------------------------------------------------------------

void NailStation::deleteDiamondsOf(SpriteLayer* nailLayer) {
    // The zone is the nail's child that holds its diamonds. Without a nail or a zone there is
    // nothing to remove, and the counter stays as it is.
    auto* zone = nailLayer ? dynamic_cast<Layer*>(nailLayer->getChildByTag(_tagDiamond)) : nullptr;
    if (!zone) return;
    // A snapshot: removing a child must not disturb the walk over the children.
    std::vector<engine::RefPtr<Layer>> diamonds;
    // addDiamond numbers from 1, so a diamond's tag is strictly above the base. Children with the
    // base tag or lower are kept.
    for (engine::Node* child : zone->getChildren())
        if (child->getTag() > kDiamondTagBase)
            if (auto* diamond = dynamic_cast<Layer*>(child)) diamonds.emplace_back(diamond);
    for (const engine::RefPtr<Layer>& diamond : diamonds) {
        // Leaves the touch list first, so that the zone no longer lists a diamond that is gone.
        // The snapshot's reference keeps the diamond alive through both calls.
        zone->removeFromTouchResponders(diamond.get());
        diamond->removeFromParent();
    }
    // The counter serves all nails, so the next diamond on any nail is number 1 again.
    lastDiamondNum = 0;
    zone->setVisible(false);
}

// The rectangle a diamond's box stays in while dragged, in screen points: the zone's own
// place on the open nail, mirrored about the canvas centre line on the right hand.
engine::Rect NailStation::diamondBounds(const Layer* zone) const {
    // The position is taken as the zone's centre. With a zone of 100 x 80 at (200, 300) on a
    // canvas 640 wide, the left hand gets x = 150, y = 260, and the right hand x = 640 - 150 - 100
    // = 390 with the same y.
    const engine::Size& size = zone->getContentSize();
    const double zx = zone->getPositionX() - size.width / 2;
    const double zy = zone->getPositionY() - size.height / 2;
    if (_whichHand == _tagLeftHand) return {zx, zy, size.width, size.height};
    return {G::canvasSize.width - zx - size.width, zy, size.width, size.height};
}

void NailStation::addDiamond(Layer* zone, int n, int64_t toolPriority) {
    SpriteLayer* diamond = SpriteLayer::create(numberedPath(kDiamondIcons, n));
    diamond->moveOnTouch = true;
    diamond->moveOnTouchAutoCenter = false;
    diamond->restoreOnTouchEnded = false;
    diamond->setTouchHitScale(2.0, 2.0);
    // Fixed once, for the hand on show when the diamond is added. It is in screen points, unlike
    // the position below, which is in the zone's coordinates.
    diamond->moveBounds = diamondBounds(zone);
    const engine::Size& size = zone->getContentSize();
    engine::Random& random = engine::Random::instance();
    // A random spot in the zone, so that repeated picks do not pile up in one place. The size is
    // cut to whole numbers first, for example 80.7 to 80.
    const double x = random.range(0, static_cast<int>(size.width));
    const double y = random.range(0, static_cast<int>(size.height));
    diamond->setPosition(x, y);
    countPick();
    // Counted up before use: the first diamond gets z order 1 and tag kDiamondTagBase + 1, which
    // deleteDiamondsOf relies on to recognise it.
    ++lastDiamondNum;
    zone->addChild(diamond, lastDiamondNum, kDiamondTagBase + lastDiamondNum);
    zone->addToTouchResponders(diamond);
    diamond->setTouchPriority(toolPriority + 1);

    engine::WeakRef<NailStation> self(this);
    diamond->setTouchBeganHandler([self](Layer* d, double, double) {
        if (!self) return;
        // Lifts the touched diamond over those numbered so far: after three diamonds it goes to 4.
        // The counter does not move, so the next new diamond is placed at 4 too.
        d->setLocalZOrder(lastDiamondNum + 1);
        self->toggleSidebar(true);
    });
    // The sidebar makes way while a diamond is dragged and returns when it is let go.
    diamond->setTouchMovedHandler([self](Layer*, double, double) {
        if (self) self->toggleSidebar(false);
    });
    diamond->setTouchEndedHandler([self](Layer*, double, double) {
        if (self) self->toggleSidebar(true);
    });
}

void NailStation::configFaceDecoration(ToolLayer* tool, int childTag, const std::string& iconFormat,
                                       int first, int last, bool removeItem,
                                       SpriteLayer* nailLayer) {
    if (!tool || !nailLayer) return;
    engine::WeakRef<NailStation> self(this);
    engine::WeakRef<SpriteLayer> nail(nailLayer);
    engine::WeakRef<ToolLayer> weakTool(tool);
    // Unlike the sticker's pick, which swaps one picture, each pick here adds another diamond and
    // leaves the earlier ones.
    auto pick = [self, nail, childTag, weakTool](Layer* item, double, double) {
        cclog("item %d clicked", item->getTag());
        auto* zone = nail ? dynamic_cast<Layer*>(nail->getChildByTag(childTag)) : nullptr;
        if (!self || !zone) return;
        if (isRemoveItem(item)) {
            self->deleteDiamondsOf(nail.get());
            return;
        }
        // deleteDiamondsOf hides the zone, so it has to be shown again before a new diamond can be
        // seen.
        zone->setVisible(true);
        // Read at the pick, so a change of the tool's priority since setup counts. If the tool is
        // gone, 0 is used and the diamond gets 1.
        const int64_t priority = weakTool ? weakTool->getTouchPriority() : 0;
        self->addDiamond(zone, item->getTag(), priority);
    };
    tool->addTouchBeganAction([=](ToolLayer* t, double, double) {
        if (!self) return;
        self->toggleSidebar(true);
        self->offerItems(t, iconFormat, first, last, pick, removeItem);
    });
}

// --- the whole-hand sets -----------------------------------------------------------------------

void NailStation::configSidebarForWholePaster(ToolLayer* tool, const std::string& iconFormat,
                                              int first, int last, const std::string& imageFormat,
                                              bool removeItem) {
    if (!tool) return;
    engine::WeakRef<NailStation> self(this);
    // A pick dresses the hand on show at the time of the pick.
    auto pick = [self, imageFormat](Layer* item, double, double) {
        NailStation* st = self.get();
        SpriteLayer* set = st ? st->setOf(st->_whichHand) : nullptr;
        if (!set) return;
        if (isRemoveItem(item)) {
            set->setVisible(false);
            // Cleared together with hiding, otherwise showSetIfChosen would bring the removed set
            // back.
            st->setNumber(st->_whichHand) = 0;
            return;
        }
        st->countPick();
        set->setVisible(true);
        st->setNumber(st->_whichHand) = item->getTag();
        set->setSprite(numberedPath(imageFormat, item->getTag()));
    };
    tool->addTouchBeganAction([=](ToolLayer* t, double, double) {
        if (!self) return;
        // One touch asks the sidebar in, the next asks it out, whatever happened between.
        bool* touched = t->properties().get<bool>(kAreTouched);
        // On the first touch the flag does not exist yet and the pointer is null, which counts as
        // not touched.
        if (touched && *touched) {
            *touched = false;
            self->toggleSidebar(false);
            return;
        }
        t->properties().set<bool>(kAreTouched, true);
        self->toggleSidebar(true);
        // Reached only by touches that ask the sidebar in, so a touch that sends it out never
        // reloads the items.
        self->offerItems(t, iconFormat, first, last, pick, removeItem);
    });
}

}  // namespace scene_handmakeup
