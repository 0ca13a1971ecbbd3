// The spa's face layers and the wiring of its bench tools: the painters of the mask
// layer, the showers, the steamer, the acne needle, the tweezers and the powders. The
// eye masks and the BB cream are in SpaCreamAndMasks.cpp.

#include <cstdio>
#include <string>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/Log.h"
#include "core/SoundWrapper.h"
#include "kit/ConfigTools.h"
#include "scenes/spa/SpaStation.h"
#include "shell/NodeRect.h"

namespace scene_spa {

namespace {

using config_tools::performScratch;
using config_tools::withParticleAnimation;

const data::Table& smear() {
    return database::images["spa"]["smear_layer"];
}

// The mask picture of each bench page; pages 3, 5 and 6 have none.
int masksMap(int page) {
    switch (page) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 4:
            return 3;
        default:
            return 0;
    }
}

// With isScratchOut true, strokes wipe the picture away, as for the stains and messy brows; with
// false they paint it on, as for the mask and the cream. The record gives the bottom-left corner,
// which is turned into a centre once the size is known.
void addScratchLayer(const data::ImageRecord& record, bool isScratchOut,
                     engine::Sprite* brushSprite, engine::Node* parentLayer, int z, int tag) {
    ScratchLayer* layer = ScratchLayer::create();
    layer->scratchOut = isScratchOut;
    layer->scratchSprite = engine::Sprite::create(record.image);
    layer->brushSprite = brushSprite;
    layer->setupScratch();
    layer->reset();
    const engine::Size size = layer->getContentSize();
    layer->setPosition(record.x + size.width / 2, record.y + size.height / 2);
    engine::WeakRef<ScratchLayer> weak(layer);
    // The hook belongs to the layer, so it refers to it weakly. Setting onExit takes the place of
    // the class's own handling, which classVersion still runs at the end.
    layer->onExit = [weak, tag] {
        ScratchLayer* self = weak.get();
        if (!self) return;
        cclog("cleanup the scratch layer (tag %d) on exit", tag);
        self->scratchSprite = nullptr;
        self->onExit.classVersion();
    };
    parentLayer->addChild(layer, z, tag);
}

// "%.2f transparent of mask layer" and its four-digit form.
config_tools::PercentageCallback shareLog(const char* format) {
    // The returned function keeps the bare pointer, so format must be a literal or live as long as
    // the function does.
    return [format](double share) { cclog(format, share); };
}

}  // namespace

void SpaStation::playOnce(ToolLayer* tool, int entry) {
    // insert reports false for a tag already in the set, so a tool gets one such sound per
    // station; a second entry for the same tool would stay silent.
    if (!tool || !playSoundOnce.insert(tool->getTag()).second) return;
    sound::playEffect(spaSound[entry]);
}

void SpaStation::addScratchLayers() {
    SpriteLayer* m = model.get();
    if (!m) return;
    engine::Sprite* brush = brushLarge.get();
    const data::Table& layers = smear();
    // This is page 1's picture. setMaskPicture changes it on later pages while the layer itself
    // stays, so handlers wired to the mask layer go on working.
    addScratchLayer(data::recordOf(layers["mask"][1]), false, brush, m, 13, ScratchMask);
    addScratchLayer(data::recordOf(layers["bb_skin"][characterId]), false, brush, m, 2,
                    ScratchBBCreamedModel);
    addScratchLayer(data::recordOf(layers["bb_close_eyes"][characterId]), false, brush, m, 5,
                    ScratchBBCreamedEyes);
    addScratchLayer(data::recordOf(layers["dirty_things"][3]), true, brush, m, 10, ScratchDirt);
    addScratchLayer(data::recordOf(layers["dirty_things"][1]), true, brush, m, 11, ScratchAcnes);

    const data::ImageRecord drops = data::recordOf(layers["dirty_things"][2]);
    engine::Sprite* water = engine::Sprite::create(drops.image);
    const engine::Size size = water->getContentSize();
    water->setPosition(drops.x + size.width / 2, drops.y + size.height / 2);
    water->setVisible(false);
    m->addChild(water, 2);
    waterAnimateLayer = water;

    addScratchLayer(data::recordOf(layers["messy_eyebrows"][characterId]), true, brush, m, 11,
                    ScratchEyebrows);
}

// One layer serves foam, scrub and face mask; page 4, for example, takes entry 3. A page without a
// picture, such as 3, keeps the last one but is still reset, so nothing painted on the former page
// stays.
void SpaStation::setMaskPicture(int page) {
    ScratchLayer* mask = face(ScratchMask);
    if (!mask) return;
    // The showers wipe this same layer, so it is put back to painting before the setup.
    mask->scratchOut = false;
    if (const int entry = masksMap(page)) {
        mask->scratchSprite = engine::Sprite::create(smear()["mask"][entry].text("image"));
    }
    mask->setupScratch();
    mask->reset();
}

namespace {

// Shuts the eyes while the tool is held and opens them again at its release.
void shutEyesWhileHeld(ToolLayer* tool, std::weak_ptr<SpaStation> weak) {
    tool->addTouchBeganAction([weak](ToolLayer*, double, double) {
        if (auto s = weak.lock()) s->winkEyes(false);
    });
}

// Eye masks win over this: while canWinkEye is false, winkEyes(true) leaves the eyes shut.
void blinkAtRelease(ToolLayer* tool, std::weak_ptr<SpaStation> weak) {
    tool->addTouchEndedAction([weak](ToolLayer*, double, double) {
        if (auto s = weak.lock()) s->winkEyes(true);
    });
}

// Where a tool also uses playOnceAtRelease, this is added before it, so that the stop doesn't cut
// off the sound started by the same release.
void stopEffectsAtRelease(ToolLayer* tool) {
    tool->addTouchEndedAction([](ToolLayer*, double, double) { sound::stopAllEffects(); });
}

void playOnceAtRelease(ToolLayer* tool, std::weak_ptr<SpaStation> weak, int entry) {
    tool->addTouchEndedAction([weak, entry](ToolLayer* t, double, double) {
        if (auto s = weak.lock()) s->playOnce(t, entry);
    });
}

const char* onDevice(const char* iphone, const char* ipad) {
    return G::iOSValue2(iphone, ipad);
}

}  // namespace

// Runs after addScratchLayers, as it gives up without the mask layer. A tool that isn't found is
// passed over, and the others are still wired.
void SpaStation::configTools() {
    ScratchLayer* mask = face(ScratchMask);
    if (!bench.get() || !mask) return;
    std::weak_ptr<SpaStation> weak = weak_from_this();
    Layer* backgroundLayer = background.get();
    const engine::Rect maskArea = G::nodeRect(mask);

    // 1. A tap on a bottle, jar, bowl, case or box makes its applicator jump.
    const int bounces[][4] = {{1, 1, 1, 2}, {2, 1, 2, 2}, {4, 1, 4, 2}, {5, 2, 5, 3}, {6, 1, 6, 2}};
    // A row holds page and number of the touched tool, then of the one that jumps: {5, 2, 5, 3}
    // makes tool(5, 3) jump when tool(5, 2) is tapped.
    for (const auto& b : bounces)
        if (ToolLayer* touched = tool(b[0], b[1]))
            if (ToolLayer* jumper = tool(b[2], b[3]))
                config_tools::bounceAnotherTool(touched, jumper);

    // 2-4. The mask painters: foam, scrub and face mask.
    auto maskPainter = [&](ToolLayer* painter, const char* loop) {
        // The lambda captures by reference, so it must not be kept beyond configTools; the
        // handlers it adds get their own copy of weak.
        if (!painter) return;
        shutEyesWhileHeld(painter, weak);
        config_tools::playLoopSoundInsideArea(painter, maskArea, {}, loop);
        performScratch(painter, mask, false, brushSmall.get(),
                       shareLog("%.2f transparent of mask layer"), 1.0);
        blinkAtRelease(painter, weak);
    };
    // The three painters work on the same mask layer; what appears under them depends on the
    // picture setMaskPicture gave it for the page.
    ToolLayer* sponge = tool(1, 2);
    maskPainter(sponge, "sfx/spa/p1_bubble on face.mp3");
    if (sponge) config_tools::playOneOffSoundInsideArea(sponge, maskArea, {}, spaSound[2]);
    maskPainter(tool(2, 2), "sfx/spa/p2_facial scrub on face.mp3");
    maskPainter(tool(4, 2), "sfx/spa/p4_facial mask on face.mp3");
    // 5.
    for (ToolLayer* brush : {tool(2, 2), tool(4, 2)})
        if (brush) playOnceAtRelease(brush, weak, 8);

    // 6. The cucumber dish takes no touch at all.
    if (ToolLayer* dish = tool(4, 3)) dish->setTouchEnabled(false);
    // 7-8.
    for (ToolLayer* cucumber : {tool(4, 4), tool(4, 5)})
        if (cucumber) eyeMaskConfig(cucumber);
    if (ToolLayer* tube = tool(5, 1)) bbCreamConfig(tube);

    // 9. The showers wash the mask and the stains off in one stroke.
    ScratchLayer* dirt = face(ScratchDirt);
    for (ToolLayer* shower : {tool(1, 3), tool(2, 3), tool(4, 6)}) {
        if (!shower) continue;
        shower->addTouchBeganAction([weak](ToolLayer*, double, double) {
            auto s = weak.lock();
            if (!s) return;
            // Drops from an earlier shower may still be waiting or fading, so their run is
            // cancelled.
            if (engine::Sprite* drops = s->waterAnimateLayer.get()) {
                drops->stopAllActions();
                drops->setVisible(false);
            }
            s->winkEyes(false);
        });
        withParticleAnimation(shower,
                              onDevice("particles/shower.plist", "particles/shower-ipad.plist"),
                              engine::Vec2{58, 950}, 100, backgroundLayer);
        config_tools::playSoundOnPickup(shower, "sfx/spa/p1_p2_p4_shower.mp3", true);
        // The tool is given two layers to wipe, so one stroke clears both the page's mask and the
        // stains that lie under it.
        performScratch(shower, mask, true, brushMedium.get(),
                       shareLog("%.2f transparent of mask layer"), 0.9);
        if (dirt) performScratch(shower, dirt, true, brushMedium.get(), {}, 0.9);
        shower->addTouchEndedAction([weak](ToolLayer*, double, double) {
            auto s = weak.lock();
            if (!s) return;
            s->winkEyes(true);
            // Stop first, then play; the other order would silence the release sound at once.
            sound::stopAllEffects();
            sound::playEffect(spaSound[3]);
            engine::Sprite* drops = s->waterAnimateLayer.get();
            if (!drops) return;
            drops->stopAllActions();
            // The drops appear 0.5 s after the release, stay for 1.5 s and fade for 2 s, 4 s in
            // all. A new shower stops the run at whatever point it has reached.
            drops->runAction(engine::Sequence::createWith(
                engine::DelayTime::create(0.5),
                engine::CallFunc::create([weakDrops = engine::WeakRef<engine::Sprite>(drops)] {
                    if (engine::Sprite* d = weakDrops.get()) {
                        d->setVisible(true);
                        // The last fade left the opacity at 0, or part-way if a new shower cut it
                        // short, so making the sprite visible isn't enough.
                        d->setOpacity(255);
                    }
                }),
                engine::DelayTime::create(1.5), engine::FadeOut::create(2.0)));
        });
    }

    // 10. The acne needle.
    if (ToolLayer* needle = tool(3, 2)) {
        if (ScratchLayer* acnes = face(ScratchAcnes))
            performScratch(needle, acnes, true, brushSmall.get(),
                           shareLog("%.4f transparent of mask layer"), 0.9);
        stopEffectsAtRelease(needle);
        playOnceAtRelease(needle, weak, 5);
    }

    // 11. The tweezers.
    if (ToolLayer* tweezers = tool(3, 3)) configTweezers(tweezers);

    // 12. The steamer: steam on the root layer, out of the photo.
    if (ToolLayer* steamer = tool(3, 1)) {
        shutEyesWhileHeld(steamer, weak);
        // The menu's screenshot layer is the background, so steam hung on the root stays out of
        // it, unlike the shower and powder particles.
        withParticleAnimation(steamer,
                              onDevice("particles/steam.plist", "particles/steam-ipad.plist"),
                              engine::Vec2{90, 175}, 10086, root.get());
        config_tools::playSoundOnPickup(steamer, "sfx/spa/p3_steam face.mp3", true);
        blinkAtRelease(steamer, weak);
        stopEffectsAtRelease(steamer);
        playOnceAtRelease(steamer, weak, 4);
    }

    // 13. The powder puff puts the cream away.
    if (ToolLayer* puff = tool(5, 3)) {
        puff->addTouchBeganAction([weak](ToolLayer*, double, double) {
            auto s = weak.lock();
            if (!s) return;
            // The bottle or the guiding finger may still be out when the puff is picked up. Cream
            // already on the face stays, since putCreamAway doesn't reset its layers.
            s->putCreamAway(engine::Vec2{G::iOSValue2(160.0, 130.0), G::iOSValue2(250.0, 200.0)});
            s->winkEyes(false);
        });
        withParticleAnimation(puff,
                              onDevice("particles/powder1.plist", "particles/powder1-ipad.plist"),
                              engine::Vec2{69, 59}, 100, backgroundLayer);
        config_tools::playSoundOnPickup(puff, "sfx/spa/p6_powder on face 3.mp3", true);
        blinkAtRelease(puff, weak);
        stopEffectsAtRelease(puff);
        playOnceAtRelease(puff, weak, 10);
    }

    // 14. The powder box keeps its open picture after its first tap.
    if (ToolLayer* box = tool(6, 1)) {
        box->addTouchEndedAction([](ToolLayer* t, double, double) {
            t->setSprite(std::string("images/spa/bench/page6/Shedding/2.png"));
        });
    }

    // 15. The powder brush.
    if (ToolLayer* brush = tool(6, 2)) {
        shutEyesWhileHeld(brush, weak);
        withParticleAnimation(brush,
                              onDevice("particles/powder2.plist", "particles/powder2-ipad.plist"),
                              engine::Vec2{57, 40}, 100, backgroundLayer);
        config_tools::playSoundOnPickup(brush, "sfx/spa/p6_powder on face 4.mp3", true);
        blinkAtRelease(brush, weak);
        playOnceAtRelease(brush, weak, 12);
    }
}

void SpaStation::configTweezers(ToolLayer* tweezers) {
    std::weak_ptr<SpaStation> weak = weak_from_this();
    SpriteLayer* m = model.get();
    engine::Node* brows = m ? m->getChildByTag(eyebrow) : nullptr;
    ScratchLayer* messy = face(ScratchEyebrows);
    if (!brows || !messy) return;

    // The clean brows' box on the screen, the model layer taken as large as the canvas.
    const double s = m->getScale();
    // The same offsets as in buildModel; if the two differ, the box drifts off the brows.
    const double dx = G::iOSValue(0, 10, -20), dy = G::iOSValue(0, 0, -10);
    const double W = G::canvasSize.width, H = G::canvasSize.height;
    const engine::Vec2 e = brows->getPosition();
    const engine::Size size = brows->getContentSize();
    // The model scales about the canvas centre, so W * (1 - s) / 2 makes up for the shift. With s
    // 1.2, W 1000, e.x 500, dx 10 and width 200, x is -100 + 600 + 10 - 120 = 390 and the box is
    // 240 wide.
    const engine::Rect browRect{W * (1 - s) / 2 + e.x * s + dx - size.width * s / 2,
                                H * (1 - s) / 2 + e.y * s + dy - size.height * s / 2,
                                size.width * s, size.height * s};

    tweezers->addTouchBeganAction([weak](ToolLayer*, double, double) {
        auto st = weak.lock();
        // Has its own flag because playOnce goes by the tool's tag, and the tweezers' tag is used
        // up by the release sound.
        if (!st || st->forcepsPickedUp) return;
        st->forcepsPickedUp = true;
        sound::stopAllEffects();
        sound::playEffect(spaSound[6]);
    });
    stopEffectsAtRelease(tweezers);
    playOnceAtRelease(tweezers, weak, 9);
    performScratch(
        tweezers, messy, true, brushSmall.get(),
        [weak](double share) {
            cclog("%.4f transparent of mask layer", share);
            auto st = weak.lock();
            // From 0.998 on the brows count as done. noAction keeps new plucking from starting; an
            // animation already running still ends through stopPlucking.
            if (st && share >= 0.998)
                if (ToolLayer* t = st->tool(3, 3)) t->noAction = true;
        },
        0.9);
    config_tools::playLoopSoundInsideArea(tweezers, browRect, {},
                                          "sfx/spa/p3_forcep sound on eyebrow.mp3");

    const std::string rest = database::spa_bench["_3_2_a"].text("image");
    // Passed to actionInsideArea twice, so it can be called when nothing is playing; the flag
    // turns such a call into nothing. The resting picture is put back because the loop may stop on
    // its other frame.
    auto stopPlucking = [weak, rest](ToolLayer* t, double, double) {
        auto st = weak.lock();
        if (!st || !st->playingForcepsAnimation) return;
        st->playingForcepsAnimation = false;
        if (st->forcepsAnim) t->stopAction(st->forcepsAnim.get());
        st->forcepsAnim = nullptr;
        t->setSprite(rest);
        if (engine::ParticleSystem* emitter = st->forcepsEmitter.get()) emitter->stopSystem();
    };
    auto startPlucking = [weak, rest](ToolLayer* t, double, double) {
        auto st = weak.lock();
        // Without the flag, repeated calls inside the area would stack loops on the tool.
        if (!st || st->playingForcepsAnimation || t->noAction) return;
        st->playingForcepsAnimation = true;
        engine::WeakRef<ToolLayer> weakTool(t);
        auto show = [weakTool](std::string path) {
            return engine::CallFunc::create([weakTool, path] {
                if (ToolLayer* tw = weakTool.get()) tw->setSprite(path);
            });
        };
        // One round takes 0.4 s, each picture standing for 0.2 s.
        st->forcepsAnim = t->runAction(engine::RepeatForever::create(engine::Sequence::createWith(
            engine::DelayTime::create(0.2), show("images/spa/bench/page3/Tweezers/2a.png"),
            engine::DelayTime::create(0.2), show(rest))));
        if (engine::ParticleSystem* emitter = st->forcepsEmitter.get()) emitter->resetSystem();
    };
    // Makes the emitter at the first pick-up and keeps it for later ones. As a child of the tool,
    // placed at its tip, it follows the drag. None is made once noAction is set.
    auto began = [weak](ToolLayer* t, double, double) {
        auto st = weak.lock();
        if (!st) return;
        st->playingForcepsAnimation = false;
        if (st->forcepsEmitter.get() || t->noAction) return;
        char plist[64];
        // For characterId 3 this gives particles/eyebrow3.plist, 24 characters, which fits the
        // buffer; snprintf would cut a longer text rather than overrun it.
        std::snprintf(plist, sizeof plist, "particles/eyebrow%d.plist", st->characterId);
        engine::ParticleSystem* emitter = engine::ParticleSystem::create(plist);
        if (!emitter) return;
        // Stopped at once, so that particles wait for the plucking: startPlucking resets the
        // emitter and stopPlucking stops it again.
        emitter->stopSystem();
        emitter->setPosition(t->toolPointLocal);
        t->addChild(emitter, -100);
        st->forcepsEmitter = emitter;
    };
    config_tools::actionInsideArea(tweezers, browRect, {}, startPlucking, stopPlucking, began,
                                   stopPlucking);
}

}  // namespace scene_spa
