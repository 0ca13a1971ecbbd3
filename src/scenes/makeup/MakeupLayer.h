#pragma once
// The makeup layer: the girl's made-up face, one node that travels the whole road of
// play. Its children are the pupils and nine scratch layers of the face (brows, lashes,
// liner, shadow and its glitter, lips and their glitter, blusher and its glitter),
// which keep their paint from scene to scene, and, only while it is in the makeup
// station, the hair, headwear and earrings sprites, rebuilt from the picks each time
// the station opens and removed before it hands the face on.
//
// Its children's coordinates are those of the makeup station's face picture. Under a
// model layer it always hangs under tag G::tagLayerMakeup (666). Between two scenes it
// is carried detached in the slot G::MakeupLayer.
//
// The station's road with it (the scenes call these in this order):
//   first opening:  buildMakeupLayer at creation, addFaceScratchLayers on entering
//   later openings: reattachMakeupLayer at creation, adoptMakeupLayer on entering
//   leaving:        whenCallScene before each scene change

#include <map>
#include <string>

#include "kit/ScratchPictures.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class Layer;
class ScratchLayer;
class SpriteLayer;

namespace makeup_layer {

// The face's children by tag (the station's tag table `_tag`).
enum FaceTag : int {
    kBlusher = 19,
    kBlusherHL = 21,
    kPupil = 11,
    kEyeshadow = 17,
    kEyeshadowHL = 40,
    kEyeline = 16,
    kEyebrow = 14,
    kLips = 18,
    kLipHL = 22,
    kHair = 10,
    kEarrings = 12,
    kHeadwear = 25,
    kEyelash = 15,
};
// The same table by the game's key names ("Blusher", "BlusherHL", "Pupil", ...).
const std::map<std::string, int>& tagTable();

// Where the face sits in the makeup station's model layer.
constexpr int kStationZ = 1000;
// The property of a face scratch layer that keeps the path of its creation picture
// while it is out of the running scene.
using scratch_pictures::kScratchImageBackup;

// A girl's face defaults (the station's table `_default`).
struct FaceDefaults {
    int pupilNum = 0;
    std::string pupil;  // the pupil pattern filled with pupilNum
    int hairNum = 0;
    std::string hair;  // the hair pattern filled with hairNum
    std::string eyebrows;
    std::string eyelash;
    std::string lipstick;
};
// The defaults of girl 1 to 4 (another number is logged and taken as 1).
FaceDefaults defaultsFor(int characterId);

// Anchors the layer at its bottom-left corner at (0, 0) and adds, in this order, the
// hair (the picked hair, else the girl's own), the girl's default pupils (shown only
// while G::Pupil is unset), the headwear and the earrings (the picks, else item 1,
// hidden), each a SpriteLayer that takes no touch.
void initGMakeupLayer(SpriteLayer* layer);

// The face's scratch layers are the kit's (kit/ScratchPictures.h): made from their
// creation picture, they let it go while away and keep their paint.
using scratch_pictures::addScratchLayer;
using scratch_pictures::setScratchImage;

// First opening, at the station's creation: a new makeup layer with its sprites, put in
// the station's model layer at (0, 0), z 1000, tag 666, as one of its touch responders.
SpriteLayer* buildMakeupLayer(Layer* stationModel);
// First opening, as the station enters: the nine scratch layers, in their order, with
// the small brush (the medium one for the blusher and its glitter).
void addFaceScratchLayers(SpriteLayer* makeup, engine::Sprite* smallBrush,
                          engine::Sprite* mediumBrush);

// Later openings, at the station's creation: the carried face gets its sprites again
// (G::Pupil becomes 1 when unset, so the second pupil sprite stays hidden) and goes into
// the station's model layer at z 1000, tag 666.
void reattachMakeupLayer(SpriteLayer* carried, Layer* stationModel);
// Later openings, as the station enters: the face's place, scale and turn of the
// station again, a touch responder of the model, and G::MakeupLayer let go, so that the
// model is its only owner.
void adoptMakeupLayer(SpriteLayer* makeup, Layer* stationModel);

// The hand-over before each of the station's scene changes: the hair, headwear and
// earrings go, G::MakeupLayer carries the face, and it leaves the station's model.
void whenCallScene(SpriteLayer* makeup, engine::Node* stationModel);

}  // namespace makeup_layer
