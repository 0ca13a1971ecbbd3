// The nails and the painting tools: the ten nail layers with their colour and glitter
// layers, the behaviours that each opened finger gives the finger bench's first page
// (remover, matt and light polish with their colour sidebar, glitter) and takes off
// again at the return, and the hand bench's tools.

#include "core/Log.h"
#include "kit/ConfigTools.h"
#include "kit/ScratchPictures.h"
#include "scenes/nails/NailStation.h"

namespace scene_handmakeup {

namespace {

constexpr int kNailZ = 10;
// Drawing order inside one nail layer, bottom to top: colour, sticker, glitter, diamond zone.
// Glitter strokes therefore lie over the sticker, and the colour shows beneath it.
constexpr int kColourZ = 2, kPasterZ = 3, kGlitterZ = 4, kDiamondZ = 5;
constexpr int64_t kDiamondZonePriority = 100;
constexpr const char* kColourIcons = "hand/icon/color/%d.png";
constexpr int kColours = 24;
constexpr const char* kTouchHere = "touchHere";

// The finger bench's first page: each bottle is followed by its brush.
constexpr int kRemoverBottle = 1, kRemoverBrush = 2, kMattBottle = 3, kMattBrush = 4,
              kLightBottle = 5, kLightBrush = 6, kGlitterBottle = 7, kGlitterBrush = 8;

Finish other(Finish finish) {
    return finish == Finish::Matt ? Finish::Light : Finish::Matt;
}

int bottleOf(Finish finish) {
    return finish == Finish::Matt ? kMattBottle : kLightBottle;
}

// True from the touch or pick that dressed the bottle's brush until a stroke ends, the other
// bottle takes over or a finger is set up. A missing bottle or a property never set reads as
// false.
bool touchHere(ToolLayer* bottle) {
    const bool* set = bottle ? bottle->properties().get<bool>(kTouchHere) : nullptr;
    return set && *set;
}

void setTouchHere(ToolLayer* bottle, bool value) {
    if (bottle) bottle->properties().set<bool>(kTouchHere, value);
}

void clearChains(ToolLayer* tool) {
    if (!tool) return;
    tool->_touchBeganActions.clear();
    tool->_touchMovedActions.clear();
    tool->_touchEndedActions.clear();
}

ScratchLayer* scratchChild(const engine::WeakRef<SpriteLayer>& layer, int tag) {
    return layer ? dynamic_cast<ScratchLayer*>(layer->getChildByTag(tag)) : nullptr;
}

}  // namespace

ScratchLayer* Nail::colour() const {
    return scratchChild(layer, _tagScratch);
}

ScratchLayer* Nail::glitter() const {
    return scratchChild(layer, _tagHLStar);
}

// Fills nails[h][i] with h 0 for the left hand and 1 for the right, and i in the order of
// fingerTable(). The layers are built hidden and without their scratch layers, which wait for the
// brush that entering creates.
void NailStation::buildNails() {
    for (int h = 0; h < 2; ++h) {
        for (size_t i = 0; i < fingerTable().size(); ++i) {
            const Finger& f = fingerTable()[i];
            SpriteLayer* layer = SpriteLayer::create();
            // With anchor and position at (0, 0) the children can use the finger table's places
            // directly, and moving or scaling the layer later carries paint, sticker and diamonds
            // along as one piece.
            layer->setAnchorPoint(engine::Vec2(0, 0));
            layer->setPosition(0, 0);
            layer->setTouchThroughTransparent(true);
            layer->setVisible(false);
            model->addChild(layer, kNailZ);
            model->addToTouchResponders(layer);
            layer->setTouchPriority(0);

            SpriteLayer* paster =
                SpriteLayer::create("hand/" + std::string(f.folder) + "/Paster/1.png");
            const engine::Size& pasterSize = paster->getContentSize();
            // nailOrigin is the bottom-left corner while the picture is placed by its centre: a 40
            // by 60 sticker at origin (10, 20) goes to (30, 50).
            paster->setPosition(f.nailOrigin.x + pasterSize.width / 2,
                                f.nailOrigin.y + pasterSize.height / 2);
            paster->setVisible(false);
            layer->addChild(paster, kPasterZ, _tagPaster);

            SpriteLayer* zone = SpriteLayer::create(f.diamondSize.width, f.diamondSize.height);
            zone->setPosition(f.diamondAt.x + f.diamondSize.width / 2,
                              f.diamondAt.y + f.diamondSize.height / 2);
            zone->setVisible(false);
            layer->addChild(zone, kDiamondZ, _tagDiamond);
            layer->addToTouchResponders(zone);
            zone->setTouchPriority(kDiamondZonePriority);

            nails[h][i] = Nail{layer, &f, h == 0 ? _tagLeftHand : _tagRightHand, false};
        }
    }
}

// Needs the brush, so it runs from classOnEnter after the brush is made, not from build.
void NailStation::addScratchLayers() {
    using scratch_pictures::ExitLog;
    for (auto& handNails : nails)
        for (Nail& n : handNails) {
            SpriteLayer* layer = n.layer.get();
            // Made once per scene: an entry again keeps the layers and their paint.
            if (!layer || n.colour()) continue;
            const Finger& f = *n.finger;
            scratch_pictures::addScratchLayer(colourPicture(f, Finish::Matt, 1), false, brush.get(),
                                              layer, f.nailOrigin.x, f.nailOrigin.y, kColourZ,
                                              _tagScratch, ExitLog::Logged);
            scratch_pictures::addScratchLayer("hand/" + std::string(f.folder) + "/hl.png", false,
                                              brush.get(), layer, f.nailOrigin.x, f.nailOrigin.y,
                                              kGlitterZ, _tagHLStar, ExitLog::Logged);
        }
}

// Binds the finger bench to one nail: the tool chains capture this nail's layers, so the bench
// must be set up again for another finger. The scratch layers are looked up once here, which means
// addScratchLayers has to have run. removeToolAction takes the touch chains off again.
void NailStation::configFingerTools(int fingerTag, SpriteLayer* nailLayer,
                                    const std::string& folder) {
    Nail* nail = nailOfLayer(nailLayer);
    const Finger* finger = fingerOf(fingerTag);
    if (!nail || !finger) {
        cclog("++++++[nails] no nail of finger %d (%s) to paint ++++++", fingerTag, folder.c_str());
        return;
    }
    // What an earlier opening gave is taken off first, never added to.
    for (int n = 1; n <= 8; ++n) clearChains(fingerTool(1, n));
    for (int n = 1; n <= 2; ++n) clearChains(fingerTool(2, n));

    engine::WeakRef<NailStation> self(this);
    ScratchLayer* colour = nail->colour();
    ScratchLayer* glitter = nail->glitter();
    // The brush is asked for through the station and not captured, because leaving the scene drops
    // it and entering makes a new one.
    const config_tools::BrushSource paintBrush(std::function<engine::Sprite*()>(
        [self]() -> engine::Sprite* { return self ? self->brush.get() : nullptr; }));

    // A brush has the number after its bottle: 1 and 2, 3 and 4, 5 and 6, 7 and 8.
    for (int bottle : {kRemoverBottle, kMattBottle, kLightBottle, kGlitterBottle})
        config_tools::bounceAnotherTool(fingerTool(1, bottle), fingerTool(1, bottle + 1));
    for (int brushN : {kRemoverBrush, kMattBrush, kLightBrush, kGlitterBrush})
        if (ToolLayer* b = fingerTool(1, brushN))
            b->addTouchMovedAction([self](ToolLayer*, double, double) {
                if (self) self->toggleSidebar(false);
            });

    ToolLayer* remover = fingerTool(1, kRemoverBrush);
    // The remover works on both paint layers, so one stroke can take off colour and glitter. It
    // passes true where the painting brushes below pass false; sticker and diamonds are not among
    // its targets.
    config_tools::performScratch(remover, colour, true, paintBrush, {}, 1.0, true);
    config_tools::performScratch(remover, glitter, true, paintBrush, {}, 1.0, true);

    configSidebarForScratch(fingerTool(1, kMattBottle), Finish::Matt, *finger, colour);
    configSidebarForScratch(fingerTool(1, kLightBottle), Finish::Light, *finger, colour);
    // A newly opened finger starts with no bottle chosen. Otherwise a brush could take the last
    // finger's flag as its own and skip the return to colour 1.
    setTouchHere(fingerTool(1, kMattBottle), false);
    setTouchHere(fingerTool(1, kLightBottle), false);

    for (Finish finish : {Finish::Matt, Finish::Light}) {
        ToolLayer* b = fingerTool(1, bottleOf(finish) + 1);
        if (!b) continue;
        configColourChoice(b, finish, *finger, colour);
        config_tools::performScratch(b, colour, false, paintBrush, {}, 1.0, true);
        // The end of a stroke uses up the bottle's touch. After picking colour 7 and painting,
        // both flags are false, preTool is false and previousTouchTool is this brush, so picking
        // the same brush up again keeps colour 7.
        b->addTouchEndedAction([self](ToolLayer* t, double, double) {
            if (!self) return;
            setTouchHere(self->fingerTool(1, kMattBottle), false);
            setTouchHere(self->fingerTool(1, kLightBottle), false);
            self->previousTouchTool = t->getTag();
            self->preTool = false;
        });
    }

    config_tools::performScratch(fingerTool(1, kGlitterBrush), glitter, false, paintBrush, {}, 0.9,
                                 false);

    configSidebarForImageReplacing(fingerTool(2, 1), _tagPaster, "hand/icon/paster/%d.png", 1, 24,
                                   "hand/" + folder + "/Paster/%d.png", true, nailLayer);
    configFaceDecoration(fingerTool(2, 2), _tagDiamond, kDiamondIcons, 1, 45, true, nailLayer);

    if (ToolLayer* done = fingerTool(2, 3)) {
        engine::WeakRef<SpriteLayer> weakNail(nailLayer);
        done->enableOnTouchAnimation = true;
        done->clickHandler = [self, fingerTag, weakNail](Layer*) {
            if (self) self->onBackward(fingerTag, weakNail.get());
        };
    }
}

void NailStation::configSidebarForScratch(ToolLayer* bottle, Finish finish, const Finger& finger,
                                          ScratchLayer* colour) {
    if (!bottle) return;
    engine::WeakRef<NailStation> self(this);
    engine::WeakRef<ToolLayer> weakBottle(bottle);
    engine::WeakRef<ScratchLayer> weakColour(colour);
    const Finger* f = &finger;
    // The bottle's brush shows the colour and its layer takes that colour's picture; what
    // is painted stays.
    auto dress = [self, weakBottle, weakColour, f, finish](int n) {
        ToolLayer* b = weakBottle.get();
        if (!self || !b) return;
        scratch_pictures::setScratchImage(weakColour.get(), false, colourPicture(*f, finish, n),
                                          false);
        setTouchHere(b, true);
        // The other bottle's colour no longer feeds the layer: its brush, picked up next,
        // must not paint this bottle's finish.
        setTouchHere(self->fingerTool(1, bottleOf(other(finish))), false);
        if (auto* brushTool = dynamic_cast<ToolLayer*>(self->fingerBench->getTool(b->getTag() + 1)))
            brushTool->setSprite(brushPicture(finish, n));
    };
    bottle->addTouchBeganAction([self, dress](ToolLayer* t, double, double) {
        NailStation* s = self.get();
        if (!s) return;
        s->toggleSidebar(true);
        const bool refilled = s->offerItems(
            t, kColourIcons, 1, kColours,
            [self, dress](Layer* item, double, double) {
                if (!self) return;
                self->countPick();
                dress(item->getTag());
                self->selectedItem = item;
            },
            false);
        // A fresh filling means the remembered item belonged to an earlier list. With nothing
        // picked the bottle gives colour 1; touched again with its list still in place and colour
        // 7 picked, it keeps 7.
        if (refilled) s->selectedItem = nullptr;
        if (!s->selectedItem) dress(1);
    });
}

// Decides at pick-up whether the brush keeps its colour. It falls back to colour 1 when its own
// bottle's flag is off and either another brush made the last stroke or the other bottle was
// touched since.
void NailStation::configColourChoice(ToolLayer* brushTool, Finish finish, const Finger& finger,
                                     ScratchLayer* colour) {
    engine::WeakRef<NailStation> self(this);
    engine::WeakRef<ScratchLayer> weakColour(colour);
    const Finger* f = &finger;
    const int ownBottle = bottleOf(finish);
    const int otherBottle = bottleOf(other(finish));
    brushTool->addTouchBeganAction(
        [self, weakColour, f, finish, ownBottle, otherBottle](ToolLayer* t, double, double) {
            NailStation* s = self.get();
            if (!s) return;
            // Example: a matt stroke in colour 7, then a first touch of the light bottle, then the
            // matt brush. preTool becomes true and the matt flag is false, so the brush returns to
            // matt 1 although it made the last stroke; without this the layer would still hold the
            // light picture.
            if (touchHere(s->fingerTool(1, otherBottle))) s->preTool = true;
            // A stroke or a touch of the other colour in between: back to colour 1.
            if (!touchHere(s->fingerTool(1, ownBottle)) &&
                (s->previousTouchTool != t->getTag() || s->preTool)) {
                t->setSprite(brushPicture(finish, 1));
                scratch_pictures::setScratchImage(weakColour.get(), false,
                                                  colourPicture(*f, finish, 1), false);
            }
        });
}

// Covers the same tool ranges that configFingerTools fills. With workingBenchTool empty the next
// bottle touched fills the sidebar anew, which also forgets the old selectedItem; with
// previousTouchTool empty a colour brush picked up before any bottle starts at colour 1.
void NailStation::removeToolAction() {
    for (int n = 1; n <= 8; ++n) clearChains(fingerTool(1, n));
    for (int n = 1; n <= 2; ++n) clearChains(fingerTool(2, n));
    if (ToolLayer* matt = fingerTool(1, kMattBrush)) matt->setSprite(brushPicture(Finish::Matt, 1));
    if (ToolLayer* light = fingerTool(1, kLightBrush))
        light->setSprite(brushPicture(Finish::Light, 1));
    workingBenchTool = nullptr;
    previousTouchTool.reset();
    preTool = false;
}

void NailStation::configHandTool() {
    workingBenchTool = nullptr;
    // This runs at each entering, so the chains are emptied first; otherwise a second entry would
    // answer one touch twice.
    clearChains(handTool(1, 1));
    configSidebarForWholePaster(handTool(1, 1), "hand/icon/whPaster/%d.png", 1, 48,
                                "hand/oneset/%d.png", true);
    if (ToolLayer* next = handTool(1, 2)) {
        engine::WeakRef<MenuLayer> weakMenu(menu);
        next->enableOnTouchAnimation = true;
        // Goes through the menu's own forward action, so this tool and the menu leave for the show
        // by the same route.
        next->clickHandler = [weakMenu](Layer*) {
            if (MenuLayer* m = weakMenu.get()) m->onForward(m);
        };
    }
}

}  // namespace scene_handmakeup
