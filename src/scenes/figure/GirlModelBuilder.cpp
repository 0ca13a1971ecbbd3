// The girl model builder, registered as the module "model_builder": the dressed girl's
// fourteen children from the wardrobe's defaults, her face put on, her blink.

#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/GirlFigure.h"
#include "core/Log.h"
#include "core/ModuleRegistry.h"
#include "engine/Action.h"
#include "engine/Node.h"
#include "kit/NumberedPath.h"
#include "layers/SpriteLayer.h"
#include "scenes/figure/ModelBuilder.h"
#include "scenes/figure/Wardrobe.h"

namespace model_builder {

namespace {

namespace gf = girl_figure;

// Gives the one index used for all the per-device arrays of girl_figure, so that the face's scale,
// its corner and the closed eyes are taken for the same device.
int deviceIndex() {
    return G::iOSValue(gf::kIphone4, gf::kIphone5, gf::kIpad);
}

// The face's scale on the dressed girl, and where its bottom-left corner goes.
double makeupScale() {
    return gf::kMakeupScale[deviceIndex()];
}

engine::Vec2 makeupPoint() {
    const gf::Point p = gf::kMakeupPoint[deviceIndex()];
    return {p.x, p.y};
}

// Where the closed eyes lie (their unscaled bottom-left corner): under the brows,
// shrunk to the face's scale, so that a blink covers the made-up eyes.
engine::Vec2 closedEyesPoint() {
    const data::ImageRecord brow = data::recordOf(database::images["dress"]["eyebrow"][1]);
    const data::ImageRecord face =
        data::recordOf(database::images["makeup"]["Smearlayer"]["eyebrow"]["_1"][1]);
    const double lids = database::images["spa"]["smear_layer"]["bb_close_eyes"][1].number("height");
    const gf::Point corner =
        gf::closedEyesCorner({brow.x, brow.y}, {face.width, face.height}, lids, deviceIndex());
    return {corner.x, corner.y};
}

// Makes one picture child's layout entry; of the girl's children, only the closed eyes pass a
// scale other than 1.
LayoutEntry child(double x, double y, int z, int tag, const std::string& image, bool visible,
                  double scale = 1.0) {
    LayoutEntry entry = layoutEntry(SpriteLayer::kClass, x, y, z, tag, -1);
    entry.image = image;
    entry.visible = visible;
    entry.scale = scale;
    return entry;
}

// Gathers the girl's children in a list and hands it to the layer in one layout call. Eyebrow,
// hair and cape take their places from the first record of their kind, while the body's record is
// the girl's own. The closed-eyes point is passed in because it is the same for each girl.
void buildGirl(SpriteLayer* layer, const engine::Vec2& closedEyes) {
    if (!layer) {
        cclog("++++++[model builder] no layer to build the girl in ++++++");
        return;
    }
    const int c = G::characterId;
    cclog("characterId is %d......", c);
    const wardrobe::Wardrobe& w = wardrobe::girl();
    const wardrobe::DefaultOutfit outfit = wardrobe::configDefaultTable(c);
    // The same fallback as in the wardrobe: 0 or 5 becomes girl 1, which keeps the girl - 1
    // indexes below inside their arrays.
    const int girl = c >= 1 && c <= wardrobe::kCharacters ? c : 1;
    const data::Table& dress = database::images["dress"];

    const data::ImageRecord body = data::recordOf(dress["model"][girl]);
    const data::ImageRecord brow = data::recordOf(dress["eyebrow"][1]);
    const data::ImageRecord hair = data::recordOf(dress["hair"][1]);
    const data::ImageRecord capeDown = data::recordOf(dress["clothes_layer"]["capedown"][1]);
    // A hair already picked wins over the girl's default, which is used only while G::Hair is
    // empty.
    const int hairNumber = G::Hair.value_or(wardrobe::defaultHairNumber(girl));

    LayoutList list;
    list.push_back(
        child(body.x, body.y, w.zOf("cloth13", girl), wardrobe::kTagBody, body.image, true));
    // The closed eyes start hidden and are shown only by the blink. They take the face's scale
    // because they must cover eyes drawn on the scaled face.
    list.push_back(
        child(closedEyes.x, closedEyes.y, w.zOf("ClosedEye", girl), wardrobe::kTagClosedEye,
              database::images["spa"]["close_eyes"][girl].text("image"), false, makeupScale()));
    list.push_back(child(brow.x, brow.y, w.zOf("Eyebrow", girl), wardrobe::kTagEyebrow,
                         outfit.eyebrow[girl - 1], !G::MakupGirl));
    list.push_back(child(hair.x, hair.y, w.zOf("Hair", girl), wardrobe::kTagHair,
                         numberedPath(hair.format, hairNumber), true));
    // The bench list counts from 0 but the outfit's fields from 1, hence n + 1. A garment that is
    // not visible by default is still added, hidden, so that it can be found by its tag.
    for (size_t n = 0; n < w.benchOrderTable.size(); ++n) {
        const wardrobe::Category& category = w.benchOrderTable[n];
        const wardrobe::DefaultGarment& garment = outfit.field(static_cast<int>(n) + 1);
        list.push_back(child(category.picture.x, category.picture.y,
                             category.design->startZ[girl - 1], category.design->tag,
                             garment.picture[girl - 1], garment.visible));
    }
    list.push_back(child(capeDown.x, capeDown.y, w.zOf("capedown", girl), wardrobe::kTagCapeDown,
                         capeDown.image, false));
    layer->layout(list);
}

void putFaceOn(engine::Node* model, engine::Node* makeup) {
    if (!model) {
        cclog("++++++[model builder] no model to put the face on ++++++");
        return;
    }
    engine::Node* eyebrow = model->getChildByTag(wardrobe::kTagEyebrow);
    // This is the final state when no makeup layer is given; with one, the eyebrow is hidden at
    // the end whatever G::MakupGirl says.
    if (eyebrow) eyebrow->setVisible(!G::MakupGirl);
    if (!makeup) return;
    if (engine::Node* parent = makeup->getParent()) {
        // Every caller detaches the face first; one that did not keeps its actions.
        cclog("++++++[model builder] the face still had a parent: taken off it ++++++");
        // Removal may drop the last reference to the face, so this one keeps it alive until the
        // model takes it. Passing false leaves its actions in place.
        engine::RefPtr<engine::Node> keep(makeup);
        parent->removeChild(makeup, false);
    }
    // Position, scale and rotation are all set anew, so nothing remains of the placement the face
    // had elsewhere.
    makeup->setPosition(makeupPoint());
    makeup->setScale(makeupScale());
    makeup->setRotation(0);
    model->addChild(makeup, kMakeupZ, G::tagLayerMakeup);
    if (eyebrow) eyebrow->setVisible(false);
}

void startBlink(engine::Node* model) {
    auto* eyes =
        model ? dynamic_cast<Layer*>(model->getChildByTag(wardrobe::kTagClosedEye)) : nullptr;
    if (!eyes) {
        cclog("++++++[model builder] no closed eyes to blink ++++++");
        return;
    }
    // The first blink comes at once: shown from 0 to 0.5 s, hidden until 4.5 s, then shown again.
    engine::Action* blink = eyes->runAction(engine::RepeatForever::create(
        engine::Sequence::createWith(engine::Show::create(), engine::DelayTime::create(0.5),
                                     engine::Hide::create(), engine::DelayTime::create(4.0))));
    // Kept so that the running blink can be found later without being owned here. Call this once
    // per model: a second call would run another blink beside the first and replace this
    // reference.
    eyes->properties().set(kWinkingAction, engine::WeakRef<engine::Action>(blink));
}

// The constant exists for its initialiser, which registers the module at start-up; the table
// itself is made when the module loads. The builder captures the point by value, since the local
// ends with this function.
const bool registered = shell::registerModule(kModule, [] {
    // The closed-eyes point is worked out once, from the data module, as the module loads.
    const engine::Vec2 closedEyes = closedEyesPoint();
    ModelBuilderTable table;
    table.createModelLayer = [closedEyes](SpriteLayer* layer) { buildGirl(layer, closedEyes); };
    table.initModelLayerWithMakeup = &putFaceOn;
    table.closedEyesLayerWinking = &startBlink;
    return table;
});

}  // namespace

}  // namespace model_builder
