/*
 * Builds the girl's made-up face from the database and the picks held in G, and moves it in and
 * out of the makeup station. The character number selects default pictures, while positions come
 * from the "makeup" image table. On leaving, whenCallScene strips the hair, headwear and earrings,
 * puts the face in the slot G::MakeupLayer and detaches it; on return, reattachMakeupLayer dresses
 * and parents it again before adoptMakeupLayer empties the slot. The slot must hold the face for
 * as long as no model does, so the order of these calls matters.
 */
#include "scenes/makeup/MakeupLayer.h"

#include "core/Database.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "engine/Sprite.h"
#include "kit/NumberedPath.h"
#include "layers/ScratchLayer.h"
#include "layers/SpriteLayer.h"

namespace makeup_layer {

namespace {

constexpr const char* kEyelashPicture = "images/makeup/eyelash/1.png";
constexpr const char* kLipstickFormat = "images/makeup/lipstick/%d.png";

struct GirlNumbers {
    int pupil, hair;
};
// Indexed by girl number minus one: girl 3 reads kGirls[2], so pupil 5 and hair 23.
constexpr GirlNumbers kGirls[] = {{2, 1}, {3, 19}, {5, 23}, {8, 10}};

// Keeps the result within 1 to 4, because defaultsFor indexes kGirls with it unchecked; character
// 7, for example, becomes girl 1.
int girlNumber(int characterId) {
    if (characterId >= 1 && characterId <= 4) return characterId;
    cclog("++++++[makeup layer] no girl %d: girl 1's face is used ++++++", characterId);
    return 1;
}

const data::Table& makeupImages() {
    return database::images["makeup"];
}

// A picture the face swaps: its record's place and its pattern.
data::ImageRecord swappedRecord(const char* key) {
    // Entry 1 supplies the position and path pattern for the whole series; callers fill the item
    // number into the pattern themselves.
    return data::recordOf(makeupImages()["clothes_layer"][key][1]);
}

LayoutEntry faceSprite(const data::ImageRecord& place, int z, int tag, const std::string& image,
                       bool visible) {
    LayoutEntry entry = layoutEntry(SpriteLayer::kClass, place.x, place.y, z, tag, -1);
    entry.image = image;
    entry.visible = visible;
    return entry;
}

// First and later openings both come through here, so whenCallScene can find the face by the same
// tag.
void placeInStation(SpriteLayer* makeup, Layer* stationModel) {
    stationModel->addChild(makeup, kStationZ, G::tagLayerMakeup);
}

}  // namespace

const std::map<std::string, int>& tagTable() {
    static const std::map<std::string, int> tags{
        {"Blusher", kBlusher},
        {"BlusherHL", kBlusherHL},
        {"Pupil", kPupil},
        {"Eyeshadow", kEyeshadow},
        {"EyeshadowHL", kEyeshadowHL},
        {"Eyeline", kEyeline},
        {"Eyebrow", kEyebrow},
        {"Lips", kLips},
        {"LipHL", kLipHL},
        {"Hair", kHair},
        {"Earrings", kEarrings},
        {"Headwear", kHeadwear},
        {"Eyelash", kEyelash},
    };
    return tags;
}

// Girl 2, for example, gets pupil 3, hair 19, eyebrow record 2 and lipstick picture 2. The eyebrow
// table takes the girl number as it is, unlike the zero-based kGirls. The eyelash picture is the
// same for all four.
FaceDefaults defaultsFor(int characterId) {
    const int girl = girlNumber(characterId);
    const GirlNumbers& n = kGirls[girl - 1];
    FaceDefaults d;
    d.pupilNum = n.pupil;
    d.pupil = numberedPath(swappedRecord("pupil").format, n.pupil);
    d.hairNum = n.hair;
    d.hair = numberedPath(swappedRecord("hair").format, n.hair);
    d.eyebrows = makeupImages()["eyebrow"][girl].text("image");
    d.eyelash = kEyelashPicture;
    d.lipstick = numberedPath(kLipstickFormat, girl);
    return d;
}

void initGMakeupLayer(SpriteLayer* layer) {
    if (!layer) {
        cclog("++++++[makeup layer] no layer to dress ++++++");
        return;
    }
    layer->setAnchorPoint({0, 0});
    layer->setPosition(0, 0);
    const FaceDefaults d = defaultsFor(G::characterId);
    const data::ImageRecord hair = swappedRecord("hair");
    const data::ImageRecord pupil = swappedRecord("pupil");
    const data::ImageRecord headwear = swappedRecord("headwear");
    const data::ImageRecord earring = swappedRecord("earring");
    // Headwear and earrings get a sprite even with nothing picked, so their tags exist on the face
    // while it is in the station.
    layer->layout({
        faceSprite(hair, 20, kHair, numberedPath(hair.format, G::Hair.value_or(d.hairNum)), true),
        // Always the girl's own pupils: a picked colour travels on the sprite already there.
        faceSprite(pupil, 5, kPupil, d.pupil, !G::Pupil),
        faceSprite(headwear, 21, kHeadwear, numberedPath(headwear.format, G::Head.value_or(1)),
                   G::Head.has_value()),
        faceSprite(earring, 20, kEarrings, numberedPath(earring.format, G::Earring.value_or(1)),
                   G::Earring.has_value()),
    });
}

// Without a model the dressed layer is still returned, but it has no parent and is registered for
// no touches.
SpriteLayer* buildMakeupLayer(Layer* stationModel) {
    SpriteLayer* makeup = SpriteLayer::create();
    initGMakeupLayer(makeup);
    if (!stationModel) {
        cclog("++++++[makeup layer] no model layer to put the face on ++++++");
        return makeup;
    }
    placeInStation(makeup, stationModel);
    stationModel->addToTouchResponders(makeup);
    return makeup;
}

void addFaceScratchLayers(SpriteLayer* makeup, engine::Sprite* smallBrush,
                          engine::Sprite* mediumBrush) {
    if (!makeup) {
        cclog("++++++[makeup layer] no face for the scratch layers ++++++");
        return;
    }
    const FaceDefaults d = defaultsFor(G::characterId);
    const data::Table& smear = makeupImages()["Smearlayer"];
    // Both helpers read the smear table; the star record sits directly under its part, with no
    // numbered entry below it.
    auto first = [&smear](const char* part, const char* key) {
        return data::recordOf(smear[part][key][1]);
    };
    auto star = [&smear](const char* part) { return data::recordOf(smear[part]["star"]); };

    struct Part {
        std::string picture;
        bool out;
        engine::Sprite* brush;
        double x, y;
        int z, tag;
    };
    // The brow, lash and lips records lend only their positions, since those pictures come from
    // the girl's defaults. blushY is read only for its y.
    const data::ImageRecord brow = first("eyebrow", "_1"), lash = first("eyelash", "_1"),
                            liner = first("eyeliner", "_1"), shadow = first("eyeshadow", "_1"),
                            shadowStar = star("eyeshadow"), lips = first("lipstick", "single"),
                            lipStar = star("lipstick"), blush = first("blusher", "_1"),
                            blushY = first("blusher", "_2"), blushStar = star("blusher");
    // The z values interleave with the sprites of initGMakeupLayer: blusher (2, 3) lies below the
    // pupils (5), shadow, glitter and liner (6, 7, 8) above them, and lashes (24) above even the
    // hair (20) and headwear (21).
    const Part parts[] = {
        {d.eyebrows, true, smallBrush, brow.x, brow.y, 10, kEyebrow},
        {d.eyelash, true, smallBrush, lash.x, lash.y, 24, kEyelash},
        {liner.image, false, smallBrush, liner.x, liner.y, 8, kEyeline},
        {shadow.image, false, smallBrush, shadow.x, shadow.y, 6, kEyeshadow},
        {shadowStar.image, false, smallBrush, shadowStar.x, shadowStar.y, 7, kEyeshadowHL},
        {d.lipstick, false, smallBrush, lips.x, lips.y, 10, kLips},
        // The lip glitter sits one point left of and one point above its record.
        {lipStar.image, false, smallBrush, lipStar.x - 1, lipStar.y + 1, 11, kLipHL},
        {blush.image, false, mediumBrush, blush.x, blushY.y, 2, kBlusher},
        {blushStar.image, false, mediumBrush, blushStar.x, blushStar.y, 3, kBlusherHL},
    };
    for (const Part& p : parts)
        addScratchLayer(p.picture, p.out, p.brush, makeup, p.x, p.y, p.z, p.tag);
}

// Leaves touch registration and the emptying of the slot to adoptMakeupLayer, which runs once the
// station enters.
void reattachMakeupLayer(SpriteLayer* carried, Layer* stationModel) {
    if (!carried || !stationModel) {
        cclog("++++++[makeup layer] no carried face or no model to put it on ++++++");
        return;
    }
    // Has to come before initGMakeupLayer, which reads G::Pupil to decide whether the new pupil
    // sprite shows.
    if (!G::Pupil) G::Pupil = 1;
    initGMakeupLayer(carried);
    if (carried->getParent()) {
        // Every hand-over detaches it; one that did not would leave it on two scenes.
        cclog("++++++[makeup layer] the carried face still had a parent: taken off it ++++++");
        // Holds a reference across the removal, since the old parent gives up its own and the face
        // is still needed below.
        engine::RefPtr<SpriteLayer> keep(carried);
        carried->removeFromParentAndCleanup(false);
    }
    placeInStation(carried, stationModel);
}

// Expects reattachMakeupLayer to have parented the face already: letting the slot go drops a
// reference, and the model's must remain.
void adoptMakeupLayer(SpriteLayer* makeup, Layer* stationModel) {
    if (!makeup || !stationModel) {
        cclog("++++++[makeup layer] no face or no model to adopt it ++++++");
        return;
    }
    // Clears any scale, offset or turn left from another scene, so the children's coordinates
    // match the station's face picture again.
    makeup->setScale(1.0);
    makeup->setPosition(0, 0);
    makeup->setRotation(0);
    stationModel->addToTouchResponders(makeup);
    G::MakeupLayer.letGo();
}

void whenCallScene(SpriteLayer* makeup, engine::Node* stationModel) {
    if (!makeup) {
        cclog("++++++[makeup layer] no face to hand on ++++++");
        return;
    }
    // Left in place, these would be doubled under the same tags when initGMakeupLayer runs at the
    // next opening. The pupils stay because a picked colour lives on their sprite.
    for (int tag : {kHair, kHeadwear, kEarrings}) makeup->removeChildByTag(tag, true);
    // The slot takes the face before the model drops it; after adoptMakeupLayer the model is the
    // sole owner, so the reverse order could destroy the face and its paint.
    G::MakeupLayer.carry(makeup);
    if (stationModel && stationModel->getChildByTag(G::tagLayerMakeup))
        stationModel->removeChildByTag(G::tagLayerMakeup, true);
}

}  // namespace makeup_layer
