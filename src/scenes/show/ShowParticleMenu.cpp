/*
 * Runs a menu button that slides further buttons out to its left, a row of particle bars on the
 * stage, and a snow layer. build() has to come first, since it creates the buttons that are later
 * found by tag and fills bars_. A press on the menu goes to onMenu(), which flips open_ and moves
 * the buttons; a press on the last button goes to onBarsButton() and on to toggleBars(). The
 * callbacks hold weak pointers to this object, so a shared_ptr must already own it when build()
 * runs.
 */
#include "scenes/show/ShowParticleMenu.h"

#include "core/Canvas.h"
#include "core/Log.h"
#include "engine/Ease.h"
#include "kit/NumberedPath.h"
#include "layers/ButtonLayer.h"
#include "layers/Layer.h"

namespace show {

ShowParticleMenu::ShowParticleMenu(const ParticleMenuLook& look, Layer* root, Layer* stage)
    : look_(look), root_(root), stage_(stage) {}

ButtonLayer* ShowParticleMenu::menuButton() const {
    return root_ ? dynamic_cast<ButtonLayer*>(root_->getChildByTag(look_.menuTag)) : nullptr;
}

// Counts from 1: with firstButtonTag 201, button(1) has tag 201 and button(4) has tag 204.
ButtonLayer* ShowParticleMenu::button(int k) const {
    return root_ ? dynamic_cast<ButtonLayer*>(root_->getChildByTag(look_.firstButtonTag + k - 1))
                 : nullptr;
}

// Also counts from 1, and gives null for an index out of range or a bar whose particles could not
// be created.
engine::ParticleSystem* ShowParticleMenu::bar(int i) const {
    if (i < 1 || i > static_cast<int>(bars_.size())) return nullptr;
    return bars_[i - 1].get();
}

void ShowParticleMenu::build() {
    if (!root_ || !stage_) return;
    const engine::Vec2 corner = look_.corner.pick();
    LayoutList list;
    LayoutEntry menu =
        layoutEntry(ButtonLayer::kClass, corner.x, corner.y, look_.menuZ, look_.menuTag, 1);
    menu.image = look_.menuPicture;
    menu.attributes.minClickInterval = look_.menuClickInterval;
    // The scene's root owns this menu; a button or a step that outlives it does nothing.
    const std::weak_ptr<ShowParticleMenu> self = weak_from_this();
    menu.attributes.clickHandler = [self](ButtonLayer*) {
        if (auto menu = self.lock()) menu->onMenu();
    };
    list.push_back(menu);
    for (size_t k = 0; k < look_.buttonPictures.size(); ++k) {
        // Each button starts at the menu's own corner, under it in z (1 against 2), and stays
        // hidden and untouchable until onMenu() slides it out.
        LayoutEntry entry = layoutEntry(ButtonLayer::kClass, corner.x, corner.y, look_.buttonZ,
                                        look_.firstButtonTag + static_cast<int>(k), 1);
        entry.image = look_.buttonPictures[k];
        entry.visible = false;
        entry.attributes.isTouchEnabled = false;
        entry.attributes.minClickInterval = look_.buttonClickInterval;
        // The first three only bounce and sound; the last one lights the bars.
        if (k + 1 == look_.buttonPictures.size())
            entry.attributes.clickHandler = [self](ButtonLayer*) {
                if (auto menu = self.lock()) menu->onBarsButton();
            };
        list.push_back(entry);
    }
    root_->layout(list);

    const engine::Vec2 top{G::canvasSize.width / 2, G::canvasSize.height};
    for (int i = 1; i <= look_.bars; ++i) {
        const std::string file = numberedPath(look_.barPattern, i);
        engine::ParticleSystem* bar = file.empty() ? nullptr : engine::ParticleSystem::create(file);
        if (!bar) {
            cclog("scene_show: no colour bar %d from %s", i, look_.barPattern.c_str());
            // An empty slot keeps the numbering intact: if bar 2 fails, bar 3 is still found at
            // bars_[2].
            bars_.emplace_back();
            continue;
        }
        bar->setPosition(top);
        // Stopped at once, so that the first toggleBars() finds it inactive and starts it.
        bar->stopSystem();
        stage_->addChild(bar, look_.barZ, look_.firstBarTag + i - 1);
        bars_.emplace_back(bar);
    }
}

void ShowParticleMenu::enter() {
    open_ = false;
}

void ShowParticleMenu::addSnow() {
    if (!root_) return;
    Layer* holder = Layer::create();
    root_->addChild(holder, look_.snowZ);
    // The holder is kept even if the particle file then fails to load, leaving an empty layer in
    // the root.
    snow_ = holder;
    engine::ParticleSystem* snow = engine::ParticleSystem::create(look_.snowFile);
    if (!snow) {
        cclog("scene_show: no snow from %s", look_.snowFile.c_str());
        return;
    }
    snow->setPosition(G::visibleCenter.x, look_.snowY.pick());
    holder->addChild(snow, 0);
}

void ShowParticleMenu::onMenu() {
    ButtonLayer* menu = menuButton();
    if (!menu) return;
    open_ = !open_;
    // Numbers this slide so that delayed steps of an earlier one can tell they are out of date. If
    // the menu opens as slide 1 and closes 0.2 s later as slide 2, the opening's step at 0.5 s
    // sees 1 against 2 and does not make the button touchable.
    const int slide = ++slides_;
    menu->setSprite(open_ ? look_.openPicture : look_.menuPicture);
    const double seconds = look_.slideSeconds;
    const std::weak_ptr<ShowParticleMenu> self = weak_from_this();
    for (int k = 1; k <= static_cast<int>(look_.buttonPictures.size()); ++k) {
        ButtonLayer* b = button(k);
        if (!b) continue;
        const engine::WeakRef<ButtonLayer> ref(b);
        // With a slideStep of 124, button 1 moves 124 to the left and button 4 moves 496. Closing
        // applies the same distance with the sign reversed, so an opening and a closing cancel
        // out.
        const engine::Vec2 by{-look_.slideStep * k, 0};
        if (open_) {
            b->setVisible(true);
            b->runAction(engine::EaseBounceOut(engine::MoveBy::create(seconds, by)));
            // Touchable once it stands, unless the menu has closed (or reopened) since.
            b->scheduleOnce(
                [self, ref, slide] {
                    auto menu = self.lock();
                    if (menu && ref && menu->slides_ == slide) ref->setTouchEnabled(true);
                },
                seconds);
        } else {
            // Touch goes off as the closing starts, while hiding waits until the button has slid
            // back.
            b->setTouchEnabled(false);
            b->runAction(
                engine::EaseOut(engine::MoveBy::create(seconds, {-by.x, 0}), look_.closeEaseRate));
            b->scheduleOnce(
                [self, ref, slide] {
                    auto menu = self.lock();
                    if (menu && ref && menu->slides_ == slide) ref->setVisible(false);
                },
                seconds);
        }
    }
}

// Toggles now and again after the delay, 12 s by default. The second step is a toggle too, not a
// switch-off: from dark, presses at 0 s and 5 s turn the bars on at 0, off at 5, on at 12 and off
// at 17.
void ShowParticleMenu::onBarsButton() {
    const std::weak_ptr<ShowParticleMenu> self = weak_from_this();
    if (stage_)
        stage_->scheduleOnce(
            [self] {
                if (auto menu = self.lock()) menu->toggleBars();
            },
            look_.barsToggleAgainAfter);
    toggleBars();
}

void ShowParticleMenu::toggleBars() {
    for (const auto& ref : bars_) {
        engine::ParticleSystem* bar = ref.get();
        if (!bar) continue;
        // Each bar is flipped by its own state rather than by a shared flag.
        if (bar->isActive())
            bar->stopSystem();
        else
            bar->resetSystem();
    }
}

}  // namespace show
