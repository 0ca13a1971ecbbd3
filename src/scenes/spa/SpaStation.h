#pragma once
// What one spa scene holds: its layers, the face layers and the state its treatments
// share. The nodes are held weakly (the scene's tree owns them); the brushes are the
// station's own from entering to leaving.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "layers/BenchLayer.h"
#include "layers/Layer.h"
#include "layers/MenuLayer.h"
#include "layers/ScratchLayer.h"
#include "layers/SpriteLayer.h"
#include "layers/ToolLayer.h"

namespace scene_spa {

// Tags of the spa model layer's and the root layer's children.
enum SpaTag : int {
    eyebrow = 5,
    ClosedEye = 7,
    ScratchDirt = 10,
    ScratchAcnes = 11,
    ScratchEyebrows = 12,
    ScratchMask = 13,
    ScratchBBCreamedModel = 15,
    ScratchBBCreamedEyes = 16,
    EyeMaskLeft = 20,
    EyeMaskRight = 21,
    BBCreamBottle = 31,
    BBCreamSpot = 32,
    BBCreamFinger = 33,
};

// The effects of the spa's sound table, by entry.
inline const char* const spaSound[] = {
    "",
    "sfx/spa/spa1.mp3",   // 1 entering
    "sfx/spa/spa6.mp3",   // 2 the sponge's tip enters the mask area
    "sfx/common/3.mp3",   // 3 every release of a shower
    "sfx/common/2.mp3",   // 4 the steamer's first release
    "sfx/spa/spa2.mp3",   // 5 the acne needle's first release
    "sfx/spa/spa5.mp3",   // 6 the tweezers' first pick-up
    "sfx/common/2.mp3",   // 7 the second eye mask put on
    "sfx/spa/spa4.mp3",   // 8 scrub brush and mask brush: first release
    "sfx/common/6.mp3",   // 9 the tweezers' first release
    "sfx/common/7.mp3",   // 10 the powder puff's first release
    "sfx/common/5.mp3",   // 11 the cream praise
    "sfx/common/10.mp3",  // 12 the powder brush's first release
};

struct EyeMaskState {
    engine::WeakRef<ToolLayer> cucumber;  // the cucumber that covers it, while on
    bool sliding = false;
    engine::Vec2 rest;  // its place in the model layer
    engine::RefPtr<engine::Action> slide;
};

struct SpaStation : std::enable_shared_from_this<SpaStation> {
    int characterId = 1;

    engine::WeakRef<Layer> root;
    engine::WeakRef<Layer> background;
    engine::WeakRef<SpriteLayer> model;
    engine::WeakRef<BenchLayer> bench;
    engine::WeakRef<MenuLayer> menu;

    // Made on entering, released on leaving.
    engine::RefPtr<engine::Sprite> brushLarge, brushMedium, brushSmall;

    bool canWinkEye = true;
    int eyecount = 0;
    engine::RefPtr<engine::Action> fingerActTag;  // the finger guide of this visit
    engine::RefPtr<engine::Action> winkingAction;
    engine::WeakRef<engine::Sprite> waterAnimateLayer;
    engine::RefPtr<engine::Action> waterDropsAction;

    // Tags of the tools whose first release (or pick-up) sound has played.
    std::set<int> playSoundOnce;
    bool forcepsPickedUp = false;
    bool playingForcepsAnimation = false;
    engine::RefPtr<engine::Action> forcepsAnim;
    engine::WeakRef<engine::ParticleSystem> forcepsEmitter;
    bool bottlePressed = false;  // the BB cream bottle's hasPressedOnce
    bool creamPraised = false;
    EyeMaskState leftMask, rightMask;

    // --- the scene (SpaScene.cpp) -----------------------------------------------------
    ToolLayer* tool(int page, int n) const;
    ScratchLayer* face(int tag) const;
    engine::Node* rootChild(int tag) const;
    void winkEyes(bool enabled);
    void freeUnusedTextures() const;

    // --- the treatments (SpaTreatments.cpp, SpaCreamAndMasks.cpp) --------------------
    void addScratchLayers();
    void configTools();
    void setMaskPicture(int page);
    void disarmCream();
    // Puts the cream away from the bottle or the armed face; a finger guide of this
    // visit stops, its finger moved to the finger record's place plus guideShift.
    void putCreamAway(engine::Vec2 guideShift);
    void stopFingerGuide(engine::Vec2 guideShift);
    void configTweezers(ToolLayer* tweezers);
    void takeEyeMasksOff();
    void playOnce(ToolLayer* tool, int entry);
    void eyeMaskConfig(ToolLayer* cucumber);
    // Puts the mask on when the cucumber is shown, the mask hidden and the cucumber's
    // tip inside rect; answers whether it did.
    bool maskHit(ToolLayer* cucumber, int maskTag, const engine::Rect& rect);
    // Ends the mask's slide, hides it at its rest place and gives its cucumber back.
    void liftEyeMask(int maskTag);
    void bbCreamConfig(ToolLayer* tube);
};

}  // namespace scene_spa
