/*
 * Turns a ring of pictures by drag and by timed turns, and reports the one tapped at the front.
 * Each character keeps one angle, 0 at the front and growing to the right, from which its
 * position, scale and depth are worked out. A release starts a turn that centres the nearest
 * picture; the tick registered on entering replays it as small drag steps, and its end gives touch
 * back and shows the front name. A tap on the front picture counts when its name is already shown,
 * so a turn must have ended first. Which voice was last played is kept in module state, outside
 * the layer.
 */
#include "scenes/choosers/step/CharactersRevolver.h"

#include <cmath>
#include <numbers>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/Log.h"
#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "kit/ConfigMenu.h"
#include "layers/ButtonLayer.h"
#include "layers/MenuLayer.h"
#include "native/Utils.h"
#include "scenes/common/TaggedActions.h"

namespace revolver {

namespace {

// Measured over the whole drag, not one move: on a canvas 640 wide, 15 degrees is about 53 points
// from where the touch began.
constexpr double kHideNameAngle = 15;  // a drag this long hides the front name
constexpr double kEarlyStopAngle = 2;  // an auto-centre ends this near the front
constexpr double kNameFadeSeconds = 0.2;
constexpr int kMapButtonZ = 11;
constexpr int64_t kMapButtonPriority = 1;
constexpr double kMapButtonX = 20;
constexpr double kMapButtonClickInterval = 1;
constexpr int kParticleZ = 8;
constexpr int kHiddenMenuZ = -100;
constexpr double kChosenDimSeconds = 0.1;
constexpr double kChosenScale = 1.2;
constexpr double kChosenScaleSeconds = 0.7;
constexpr double kNamePlateDx = -10, kNamePlateY = 513;
const char* const kMapPressSound = "sfx/common/menu-item-click.mp3";
const char* const kFirstTurnSound = "sfx/characters/2.mp3";
const char* const kChosenSound = "sfx/common/bottom icon click.mp3";

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Device values are picked each time the module's loader runs, so the canvas size must be set by
// then. With four characters they stand 90 degrees apart.
Constants loadConstants() {
    Constants c;
    c.canvasWidth = G::canvasSize.width;
    c.angleBetween = 360.0 / c.nCharacters;
    c.revolvingCenterX = c.canvasWidth / 2;
    c.revolvingRadiusFactor = G::iOSValue(200.0, 200.0, 230.0);
    c.revolvingRadius = c.revolvingRadiusFactor / std::sin(radians(90));
    c.maxScale = G::iOSValue(0.94, 1.0, 1.0);
    c.minCharacterY = G::iOSValue(420.0, 450.0, 440.0);
    c.maxCharacterY = c.minCharacterY + G::iOSValue(60.0, 40.0, 60.0);
    c.background = G::iOSValue(std::string("images/background/6_iphone4.png"),
                               std::string("images/background/6_iphone5.png"),
                               std::string("images/background/6_ipad.png"));
    c.mapButtonY = G::iOSValue(850.0, 1020.0, 900.0);
    return c;
}

// Tags run from 1 to 4 in array order. The release handler relies on this when it takes record tag
// - 1.
ModuleState freshState() {
    ModuleState state;
    for (int n = 1; n <= 4; ++n) {
        const std::string k = std::to_string(n);
        state.characters[n - 1] = {n, "images/selection/model1/" + k + ".png",
                                   "images/selection/brand1/" + k + ".png",
                                   "sfx/baby/b" + k + ".mp3", false};
    }
    return state;
}

// Loading the module also clears the chose flags and the first-turn flag, which otherwise outlast
// a single revolver because they are static.
const bool registered = shell::registerModule(module_names::kConfigCharactersRevolver, [] {
    moduleState() = freshState();
    return std::any(ConfigCharactersRevolver{loadConstants(), &CharactersRevolver::create});
});

}  // namespace

const ConfigCharactersRevolver& module() {
    return shell::ModuleRegistry::instance().table<ConfigCharactersRevolver>(
        module_names::kConfigCharactersRevolver);
}

const Constants& constants() {
    return module().constants;
}

ModuleState& moduleState() {
    static ModuleState state = freshState();
    return state;
}

// --- angles ----------------------------------------------------------------------------------

double swipeToAngle(double dx) {
    return 90 * dx / (constants().canvasWidth / 2);
}

// The exact inverse of swipeToAngle. Turns are stored as swipe distances through it, so that
// dragStep can replay them.
double angleToSwipe(double degrees) {
    return (constants().canvasWidth / 2) * degrees / 90;
}

// Sideways offset from the centre: 0 at the front and the back, the full radius to the right at 90
// and to the left at 270.
double angleToMove(double degrees) {
    return constants().revolvingRadius * std::sin(radians(degrees));
}

// Brings an angle into 0 up to but not including 360: -90 becomes 270 and 450 becomes 90. A tiny
// negative remainder can round to exactly 360 when 360 is added, so that case gives 0.
double normalizeAngle(double degrees) {
    const double a = std::fmod(degrees, 360.0);
    return a < 0 ? (a + 360 >= 360 ? 0 : a + 360) : a;
}

// Blends by the sine's size between front, side and back values. The two halves meet at the sides,
// so nothing jumps at 90 or 270. With y from 450 to 490, the front stands at 450, 60 degrees at
// about 467.3, the sides at 470 and the back at 490.
ScaleZAndY angleToScaleZAndY(double degrees) {
    const Constants& c = constants();
    const double f = std::fabs(std::sin(radians(degrees)));
    const double halfScale = c.minScale + (c.maxScale - c.minScale) / 2;
    const double halfZ = (c.minZ + c.maxZ) / 2.0;
    const double halfY = c.minCharacterY + (c.maxCharacterY - c.minCharacterY) / 2;
    const double a = normalizeAngle(degrees);
    if (a > 90 && a < 270) {
        return {c.minScale + f * (halfScale - c.minScale),
                static_cast<int>(c.minZ + (halfZ - c.minZ) * f),
                c.maxCharacterY - f * (c.maxCharacterY - halfY)};
    }
    return {c.maxScale - f * (c.maxScale - halfScale),
            static_cast<int>(c.maxZ - (c.maxZ - halfZ) * f),
            c.minCharacterY + f * (halfY - c.minCharacterY)};
}

engine::Node* createParticle() {
    return engine::LayerNode::create();
}

// --- building --------------------------------------------------------------------------------

CharactersRevolver* createCharactersRevolver(CharacterClick onCharacterClick) {
    return module().createCharactersRevolver(std::move(onCharacterClick));
}

CharactersRevolver* CharactersRevolver::create(CharacterClick onCharacterClick) {
    auto* revolver = new CharactersRevolver(std::move(onCharacterClick));
    revolver->build();
    return revolver;
}

void CharactersRevolver::build() {
    setSprite(constants().background);
    setTouchEnabled(true);
    addMapButton();
    addCharacters();
    addChild(createParticle(), kParticleZ);
    if (MenuLayer* menu = config_menu::table().createCharactersMenu(MenuAttributes{})) {
        // Never shown and never a responder: only its map step is used.
        addChild(menu, kHiddenMenuZ, kHiddenMenuTag);
        menu_ = menu;
    } else {
        cclog("revolver: no characters menu; the map button does nothing");
    }
}

// The button is built before the menu exists. This works because the handler looks up menu_ at the
// click, and does nothing when the menu or the revolver is gone.
void CharactersRevolver::addMapButton() {
    LayoutEntry button = layoutEntry(ButtonLayer::kClass, kMapButtonX, constants().mapButtonY,
                                     kMapButtonZ, kMapButtonTag, kMapButtonPriority);
    button.image = G::menu["common"]["map"].text("image");
    button.attributes.minClickInterval = kMapButtonClickInterval;
    const engine::WeakRef<CharactersRevolver> self(this);
    button.attributes.clickHandler = [self](ButtonLayer*) {
        MenuLayer* menu = self ? self->menu_.get() : nullptr;
        if (menu) menu->onMap(menu);
    };
    // The click is this button's only: the default goes back to what it was.
    std::optional<std::string>& sound = ButtonLayer::classSettings().defaultTouchSound;
    // This must be a copy: sound refers to the shared setting itself, which the next line
    // overwrites. Without the restore, buttons made later would take over this press sound.
    const std::optional<std::string> before = sound;
    sound = kMapPressSound;
    layout({button});
    sound = before;
}

// The first record starts at the front, the next to the right, then the back and the left when
// there are four. Plates start transparent and stay so until a turn ends.
void CharactersRevolver::addCharacters() {
    const Constants& c = constants();
    double angle = 0;
    for (const CharacterRecord& record : moduleState().characters) {
        SpriteLayer* layer = SpriteLayer::create(record.image);
        layer->setTouchThroughTransparentStrict(true);
        layer->setTouchEnabled(true);  // hit-tested on release, never a responder
        if (engine::Sprite* plate = engine::Sprite::create(record.name)) {
            plate->setPosition(layer->getContentSize().width / 2 + kNamePlateDx, kNamePlateY);
            plate->setOpacity(0);
            layer->addChild(plate, c.maxZ, kNamePlateTag);
        } else {
            cclog("revolver: no name plate %s", record.name.c_str());
        }
        const ScaleZAndY at = angleToScaleZAndY(angle);
        addChild(layer, at.z, record.tag);
        characters_.push_back({layer, record.tag, angle, false});
        place(characters_.back());
        angle += c.angleBetween;
    }
}

// The one place where an angle becomes a picture's look. Call it after each change of
// revolvingAngle, or the picture and the hit test stay at the old spot.
void CharactersRevolver::place(Character& character) {
    const ScaleZAndY at = angleToScaleZAndY(character.revolvingAngle);
    character.layer->setPosition(
        constants().revolvingCenterX + angleToMove(character.revolvingAngle), at.y);
    character.layer->setScale(at.scale);
    // Depth is a whole number, so small steps often leave it unchanged and the reordering is
    // skipped.
    if (character.layer->getLocalZOrder() != at.z) character.layer->setLocalZOrder(at.z);
}

// --- names -----------------------------------------------------------------------------------

void CharactersRevolver::showName(Character& character) {
    character.nameShown = true;
    engine::Node* plate = character.layer->getChildByTag(kNamePlateTag);
    if (!plate) return;
    plate->stopAllActions();
    plate->setOpacity(0);
    plate->runAction(engine::FadeIn::create(kNameFadeSeconds));
}

void CharactersRevolver::hideName(Character& character) {
    character.nameShown = false;
    engine::Node* plate = character.layer->getChildByTag(kNamePlateTag);
    if (!plate) return;
    // A fade-in may still be running after a quick drag; left alone, it would work against the
    // fade-out.
    plate->stopAllActions();
    plate->runAction(engine::FadeOut::create(kNameFadeSeconds));
}

// --- dragging and releasing ------------------------------------------------------------------

bool CharactersRevolver::onTouchBegan(double x, double y) {
    // Both points start equal: the last one gives each move's step, the start one the length of
    // the whole drag.
    touchStartLocal_ = touchLastLocal_ = convertToNodeSpace({x, y});
    return true;
}

void CharactersRevolver::onTouchMoved(double x, double y) {
    const engine::Vec2 local = convertToNodeSpace({x, y});
    dragStep(local.x - touchLastLocal_.x, local.x - touchStartLocal_.x);
    touchLastLocal_ = local;
}

// Shared by real drags and timed turns. The first distance turns the ring; the second only decides
// whether shown names are hidden, which a drag back towards its start does not undo.
void CharactersRevolver::dragStep(double dx, double wholeDx) {
    const double step = swipeToAngle(dx);
    const bool longDrag = std::fabs(swipeToAngle(wholeDx)) >= kHideNameAngle;
    for (Character& character : characters_) {
        character.revolvingAngle = normalizeAngle(character.revolvingAngle + step);
        place(character);
        if (character.nameShown && longDrag) hideName(character);
    }
}

// Distance to the front is taken the shorter way round, so 350 counts as 10. On a tie the earlier
// character wins; with no characters the result is null and 0.
std::pair<const CharactersRevolver::Character*, double> CharactersRevolver::findCenteredCharacter()
    const {
    const Character* nearest = nullptr;
    double best = 0;
    for (const Character& character : characters_) {
        const double d = std::min(character.revolvingAngle, 360 - character.revolvingAngle);
        if (!nearest || d < best) {
            nearest = &character;
            best = d;
        }
    }
    return {nearest, best};
}

void CharactersRevolver::onTouchEnded(double x, double y) {
    auto [found, distance] = findCenteredCharacter();
    if (!found) return;
    Character& centred = const_cast<Character&>(*found);

    std::array<CharacterRecord, 4>& records = moduleState().characters;
    CharacterRecord& record = records[centred.tag - 1];
    // The voice plays when the front character differs from the one last marked. Exactly one
    // record is marked afterwards, so releasing again on the same one stays silent.
    if (!record.chose) {
        sound::playEffect(record.sound);
        for (CharacterRecord& other : records) other.chose = &other == &record;
    }

    // All three must hold: the touch is on the picture, its name has not been hidden by a long
    // drag, and it stands close enough to the front.
    if (centred.layer->touchHit(x, y) && centred.nameShown &&
        distance <= constants().minCharacterChosenAngle)
        choose(centred);

    // The sign takes the short way to the front: at 30 degrees the offset is negative and turns
    // back to 0, at 330 it is positive and goes on to 360, which becomes 0. This runs after a
    // choice too.
    double offset = angleToSwipe(distance);
    if (centred.revolvingAngle > 0 && centred.revolvingAngle < 90) offset = -offset;
    setTouchEnabled(false);
    startTurn(constants().autoCenterAnimationDuration, offset, false);
}

void CharactersRevolver::choose(Character& character) {
    // Set before the centring turn starts, since the end of that turn would otherwise give touch
    // back while the chosen picture is still growing.
    chosen_ = true;
    native::Utils* utils = native::Utils::sharedUtils();
    utils->setColorDim(character.layer, true);
    engine::Node* layer = character.layer;
    layer->runAction(navigation::after(
        kChosenDimSeconds, [layer] { native::Utils::sharedUtils()->setColorDim(layer, false); }));
    sound::playEffect(kChosenSound);
    setTouchEnabled(false);
    const int partner = character.tag;
    // The sequence holds its own copies of the callback and the tag, so it reads nothing from the
    // revolver when the growth ends.
    const CharacterClick callback = onCharacterClick_;
    layer->runAction(
        engine::Sequence::createWith(engine::ScaleBy::create(kChosenScaleSeconds, kChosenScale),
                                     engine::CallFunc::create([callback, partner] {
                                         if (callback) callback(partner);
                                     })));
}

// --- turns -----------------------------------------------------------------------------------

void CharactersRevolver::revolveWithAngle(double duration, double angle) {
    setTouchEnabled(false);
    startTurn(duration, angleToSwipe(angle), true);
    // The turn is counted in frames of a share each, which add up only nearly to the
    // whole: it ends on the angles worked out now.
    for (Character& character : characters_)
        character.turnEndAngle = normalizeAngle(character.revolvingAngle + angle);
}

void CharactersRevolver::revolve360(double duration) {
    revolveWithAngle(duration, 360);
}

// Records the turn without moving anything; tick does the work. doingAutoCenter_ marks both kinds
// of turn, while doing360AutoRevolving_ marks one of a set angle, whether or not it is 360.
void CharactersRevolver::startTurn(double duration, double offset, bool fixed) {
    doingAutoCenter_ = true;
    doing360AutoRevolving_ = fixed;
    revolveAnimationDuration_ = duration;
    centerOffset_ = offset;
    framesToGo_.reset();
}

void CharactersRevolver::tick() {
    if (!doingAutoCenter_) return;
    // The first tick splits the offset into frames. A count of 10.5 takes 11 steps and goes nearly
    // 5 percent too far, which a fixed turn corrects at its end. A zero duration takes no steps
    // and ends at once.
    if (!framesToGo_) {
        framesToGo_ = revolveAnimationDuration_ * constants().framesPerSecond;
        swipePerFrame_ = *framesToGo_ > 0 ? centerOffset_ / *framesToGo_ : 0;
    }
    if (*framesToGo_ > 0) {
        if (!doing360AutoRevolving_) {
            const double angle = findCenteredCharacter().first->revolvingAngle;
            if (angle >= 360 - kEarlyStopAngle || angle <= kEarlyStopAngle) {
                // Close enough to the front: the remaining steps are dropped and the next tick
                // ends the turn. A fixed turn skips this check, as it may start with a picture
                // already at the front.
                framesToGo_ = 0;
                return;
            }
        }
        // One replayed drag step, straight to the drag: never through the touch dispatch.
        dragStep(swipePerFrame_, swipePerFrame_);
        *framesToGo_ -= 1;
    }
    if (*framesToGo_ <= 0) endTurn();
}

void CharactersRevolver::endTurn() {
    ModuleState& state = moduleState();
    // The first turn after entering, of either kind, ends with its own sound and marks character 1
    // as already voiced, so releasing with that one in front plays no voice.
    if (state.firstRevolve) {
        sound::playEffect(kFirstTurnSound);
        for (CharacterRecord& record : state.characters) record.chose = record.tag == 1;
        state.firstRevolve = false;
    }
    if (doing360AutoRevolving_) {
        for (Character& character : characters_) {
            character.revolvingAngle = character.turnEndAngle;
            place(character);
        }
    }
    if (!chosen_) setTouchEnabled(true);
    doingAutoCenter_ = false;
    framesToGo_.reset();
    // The front is looked up after the angles are final, so the name goes to the character really
    // standing there.
    auto [found, distance] = findCenteredCharacter();
    if (found && !found->nameShown) showName(const_cast<Character&>(*found));
}

// --- the stage -------------------------------------------------------------------------------

void CharactersRevolver::classOnEnter() {
    cclog("register characters-revolver tick callback");
    // The handle guards against a second registration, which would run each turn at double speed.
    // The global callback holds a weak reference and does nothing once the revolver is gone.
    if (!scheduleTickHandle_) {
        moduleState().firstRevolve = true;
        const engine::WeakRef<CharactersRevolver> self(this);
        scheduleTickHandle_ = engine::Director::instance().scheduleGlobal([self](double) {
            if (CharactersRevolver* revolver = self.get()) revolver->tick();
        });
    }
    SpriteLayer::classOnEnter();
}

void CharactersRevolver::classOnExit() {
    cclog("unregister characters-revolver tick callback");
    if (scheduleTickHandle_) engine::Director::instance().unscheduleGlobal(*scheduleTickHandle_);
    // Clearing the handle lets a later entry register the tick again and treat its first turn as
    // new.
    scheduleTickHandle_.reset();
    SpriteLayer::classOnExit();
}

}  // namespace revolver
