/*
 * Lays out a stand and a wheel, hangs four girl buttons on the wheel and turns it for ever. The
 * buttons are the wheel's children, so its turn carries them round, while each picture takes an
 * equal opposite turn inside its button. The order is fixed: place the wheel, add the girls, then
 * start the turning, which finds them by tag.
 */
#include "scenes/choosers/board/FerrisWheel.h"

#include <cmath>
#include <numbers>

#include "core/Database.h"
#include "core/Log.h"
#include "engine/Action.h"
#include "layers/ButtonLayer.h"
#include "layers/SpriteLayer.h"

namespace cards {

namespace {

constexpr int kGirls = 4;

engine::Action* turnForEver(double seconds, double degrees) {
    return engine::RepeatForever::create(engine::RotateBy::create(seconds, degrees));
}

}  // namespace

// Angles run counter-clockwise from the x axis, with girl 1 at 90 degrees. Girl 2 gets 180: on a
// wheel 600 wide with radius 283 she sits at x = 300 - 283 = 17, at half the height.
engine::Vec2 wheelGirlCentre(int girl, const engine::Size& wheel, double radius) {
    const double theta = (90.0 + (girl - 1) * 90.0) * std::numbers::pi / 180.0;
    return {wheel.width / 2 + radius * std::cos(theta),
            wheel.height / 2 + radius * std::sin(theta)};
}

LayoutList wheelEntries(const WheelLook& look, const data::Table& selection) {
    const data::ImageRecord stand = data::recordOf(selection["_1"]["model"]);
    const data::ImageRecord wheel = data::recordOf(selection["_2"]["model"]);
    const double scale = pick(look.scale);

    LayoutEntry wheelEntry =
        layoutEntry(SpriteLayer::kClass, wheel.x + pick(look.wheelDx), wheel.y + pick(look.wheelDy),
                    look.wheelZ, look.wheelTag, look.wheelPriority);
    wheelEntry.image = wheel.image;
    wheelEntry.scale = scale;

    // Touches pass through the stand to the girls riding behind it.
    LayoutEntry standEntry =
        layoutEntry(SpriteLayer::kClass, stand.x + pick(look.standDx), stand.y + pick(look.standDy),
                    look.standZ, look.standTag, -1);
    standEntry.image = stand.image;
    standEntry.scale = scale;
    return {standEntry, wheelEntry};
}

void addWheelGirls(SpriteLayer* wheel, const WheelLook& look,
                   const std::function<void(int girl)>& onClick) {
    if (!wheel) return;
    // The unscaled size, in the same units as the radius; the wheel's own scale then applies to
    // the girls as well.
    const engine::Size size = wheel->getContentSize();
    const data::Table& characters = database::images["selection"]["characters"];
    for (int girl = 1; girl <= kGirls; ++girl) {
        ButtonLayer* button = ButtonLayer::create(characters[girl].text("image"));
        button->setAnchorPoint({0.5, 0.5});
        button->setPosition(wheelGirlCentre(girl, size, look.radius));
        wheel->addChild(button, look.girlZ, girl);
        // Among equal priorities the girl added last is asked first: 4, 3, 2, 1.
        wheel->addToTouchResponders(button);
        button->setTouchPriority(look.girlPriority);
        // `onClick` is copied into each button, since the caller's function object may be gone
        // when a click comes.
        button->clickHandler = [onClick, girl](ButtonLayer*) { onClick(girl); };
    }
}

// Both turns must take the same time: after 5 of 20 s the wheel stands at 90 degrees and the
// picture at -90, which add up to 0.
void startWheelTurning(SpriteLayer* wheel, const WheelLook& look) {
    if (!wheel) return;
    wheel->runAction(turnForEver(look.turnSeconds, 360));
    for (int girl = 1; girl <= kGirls; ++girl) {
        auto* button = dynamic_cast<SpriteLayer*>(wheel->getChildByTag(girl));
        engine::Node* picture = button ? button->getSprite() : nullptr;
        if (!picture) {
            cclog("wheel: girl %d has no picture to keep upright", girl);
            continue;
        }
        // The button turns with the wheel (and so does its touch rectangle); only its
        // picture turns back.
        picture->runAction(turnForEver(look.turnSeconds, -360));
    }
}

}  // namespace cards
