/*
 * Plays keyed bone animations and draws the bones as textured quads. Creating an armature looks up
 * its data by name and works out once in which order bones are placed and drawn. From then on
 * ArmatureAnimation::update() moves the current frame and reports events, while Armature::draw()
 * reads that movement and frame to pose the bones, without changing the playback. Callbacks may
 * stop, restart or switch the playback in the middle of an update, so the update checks for that
 * before it writes its own state again.
 */
#include "engine/Armature.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <unordered_map>

#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace engine {

namespace {

// Converts seconds to animation frames; at speed 1, half a second is 30 frames.
constexpr double kFramesPerSecond = 60.0;

// What the keys add to a bone's own placement. The defaults change nothing and pick the first
// display, which is what a bone without keys gets.
struct Pose {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, skew = 0;
    int display = 0;
};

// A bone's keyed values at a frame: the key before it, eased linearly to the next.
Pose poseAt(const std::vector<BoneKey>& keys, double frame) {
    Pose p;
    if (keys.empty()) return p;
    // Finds the last key at or before the frame, which relies on the keys being in ascending frame
    // order. Before the first key, that key's values are held.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].frame <= frame) ++i;
    const BoneKey& a = keys[i];
    p = {a.x, a.y, a.scaleX, a.scaleY, a.skew, a.display};
    // Easing needs a later key that lies strictly after this one, which also keeps the division
    // below from dividing by 0. With x = 0 at frame 10 and x = 40 at frame 20, frame 15 gives t =
    // 0.5 and x = 20. The display is not eased: it switches when its key is reached.
    if (i + 1 < keys.size() && a.tween && keys[i + 1].frame > a.frame && frame > a.frame) {
        const BoneKey& b = keys[i + 1];
        double t = std::clamp((frame - a.frame) / (b.frame - a.frame), 0.0, 1.0);
        p.x += (b.x - a.x) * t;
        p.y += (b.y - a.y) * t;
        p.scaleX += (b.scaleX - a.scaleX) * t;
        p.scaleY += (b.scaleY - a.scaleY) * t;
        p.skew += (b.skew - a.skew) * t;
    }
    return p;
}

}  // namespace

const char* movementEventName(MovementEventType type) {
    switch (type) {
        case MovementEventType::Start:
            return "start";
        case MovementEventType::Complete:
            return "complete";
        case MovementEventType::LoopComplete:
            return "loopComplete";
    }
    return "";
}

// --- playback ------------------------------------------------------------------

int ArmatureAnimation::getMovementCount() const {
    return static_cast<int>(owner_->getData().movements.size());
}

void ArmatureAnimation::playWithIndex(int index, int, int loop) {
    const auto& movements = owner_->getData().movements;
    // An index out of range leaves the current playback as it is.
    if (index < 0 || index >= static_cast<int>(movements.size())) return;
    movement_ = &movements[static_cast<size_t>(index)];
    currentName_ = movement_->name;
    // A negative loop takes the movement's own setting, 0 plays once and anything above repeats.
    loop_ = loop < 0 ? movement_->loop : loop != 0;
    frame_ = 0;
    playing_ = true;
    paused_ = false;
    // The Start event is not sent from here but by the next update().
    startPending_ = true;
    // Counting plays lets update() notice a restart from inside a callback even when the same
    // movement was chosen again.
    ++plays_;
}

void ArmatureAnimation::play(const std::string& name, int durationTo, int loop) {
    const auto& movements = owner_->getData().movements;
    // The first movement of that name is played; an unknown name changes nothing.
    for (size_t i = 0; i < movements.size(); ++i)
        if (movements[i].name == name) return playWithIndex(static_cast<int>(i), durationTo, loop);
}

void ArmatureAnimation::update(double dt) {
    if (!movement_ || !playing_ || paused_) return;
    // A callback may remove and free the armature: keep it for this step.
    RefPtr<Armature> keep(owner_);
    auto report = [&](MovementEventType type) {
        if (!movementCallback_) return;
        // Callback and name are copied because the call may set another callback or play another
        // movement, which would change both members while they are in use.
        auto cb = movementCallback_;
        std::string name = currentName_;
        guarded([&] { cb(owner_, type, name); });
    };
    if (startPending_) {
        startPending_ = false;
        report(MovementEventType::Start);
        if (!playing_) return;
    }
    // A callback that stopped, restarted or switched the playback, or took the armature
    // out of the running scene, ends this update.
    const unsigned plays = plays_;
    auto overtaken = [&] { return plays_ != plays || !playing_ || !owner_->isRunning(); };
    if (overtaken()) return;
    // A local pointer, so that the event loops stay on this movement even if a callback switches
    // movement_.
    const ArmatureMovement* movement = movement_;
    double from = frame_;
    double to = frame_ + dt * kFramesPerSecond * movement->speed;
    int duration = movement->duration;
    // Frame events on keys passed in (from, to], across a wrap when looping.
    auto fireEvents = [&](double a, double b, double offset) {
        if (!frameCallback_) return;
        // A named entry, not a structured binding: lambdas may not capture bindings
        // before C++20's fix reached every compiler (clang 14).
        for (const auto& entry : movement->bones) {
            const auto& bone = entry.first;
            for (const BoneKey& k : entry.second)
                if (!k.event.empty() && k.frame > a && k.frame <= b) {
                    // Tested before each event, as the one before may have ended this playback.
                    // Events go out bone by bone, so those of different bones need not come in
                    // frame order.
                    if (overtaken()) return;
                    auto cb = frameCallback_;
                    guarded(
                        [&] { cb(bone, k.event, k.frame, static_cast<int>(k.frame + offset)); });
                }
        }
    };
    // Landing exactly on the duration counts as reaching the end, not as still running.
    if (to < duration) {
        fireEvents(from, to, 0);
        // Writing frame_ after a callback has started a new playback would overwrite its frame 0.
        if (!overtaken()) frame_ = to;
        return;
    }
    fireEvents(from, duration, 0);
    if (overtaken()) return;
    if (!loop_) {
        // The frame rests on the end, so the last pose stays visible. State is settled before the
        // report, so a callback that plays something new is not undone.
        frame_ = duration;
        playing_ = false;
        report(MovementEventType::Complete);
        return;
    }
    // However many rounds the step covers, it reports one LoopComplete: with a duration of 30, 65
    // becomes frame 5.
    frame_ = std::fmod(to, duration);
    report(MovementEventType::LoopComplete);
    // The range excludes its lower bound, so -1 lets a key on frame 0 fire after the wrap. The
    // offset makes the last callback argument count on past the end: a key on frame 3 of 30 is
    // passed as 33.
    if (!overtaken()) fireEvents(-1, frame_, duration);
}

// --- the node --------------------------------------------------------------------

Armature* Armature::create(const std::string& name) {
    auto data = ArmatureDataManager::instance().find(name);
    // Callers get null for an unknown name and must check for it.
    if (!data) {
        logf("Armature: no animation data named \"%s\"", name.c_str());
        return nullptr;
    }
    auto* armature = new Armature();
    armature->data_ = data;
    armature->animation_.reset(new ArmatureAnimation(armature));
    // Needs data_, and sizes the arrays that draw() indexes, so it has to run before the first
    // draw.
    armature->planBones();
    return armature;
}

void Armature::planBones() {
    const std::vector<ArmatureBone>& bones = data_->bones;
    const int n = static_cast<int>(bones.size());
    std::unordered_map<std::string_view, int> first;
    // try_emplace keeps the first index for a repeated name. Parents are resolved through this
    // map, so later bones of the same name are neither placed nor drawn.
    for (int i = 0; i < n; ++i) first.try_emplace(bones[static_cast<size_t>(i)].name, i);
    parentOf_.assign(static_cast<size_t>(n), -1);
    for (int i = 0; i < n; ++i) {
        const std::string& parent = bones[static_cast<size_t>(i)].parent;
        if (parent.empty()) continue;
        auto it = first.find(parent);
        // A parent name that is not in the list leaves -1, which hangs the bone from the armature
        // itself.
        if (it != first.end()) parentOf_[static_cast<size_t>(i)] = it->second;
    }
    // Parents first, in the order of the list; walked without recursion, as a file may
    // chain any number of bones. A bone whose parents lead back to it would never be
    // placed: the bone that closes the loop hangs from the armature instead.
    enum class State : char { Unplaced, Walking, Placed };
    std::vector<State> state(static_cast<size_t>(n), State::Unplaced);
    std::vector<int> chain;
    placeOrder_.clear();
    for (int i = 0; i < n; ++i) {
        int k = first[bones[static_cast<size_t>(i)].name];
        chain.clear();
        // Climbs from the bone until it meets one already handled or runs out of parents. If bone
        // 0 has bone 1 as parent, the chain is 0, 1.
        while (k >= 0 && state[static_cast<size_t>(k)] == State::Unplaced) {
            state[static_cast<size_t>(k)] = State::Walking;
            chain.push_back(k);
            k = parentOf_[static_cast<size_t>(k)];
        }
        // Only bones of the current chain can still be Walking, so meeting one means a loop. For A
        // under B and B under A, starting at A, B is cut loose and the order becomes B, A.
        if (k >= 0 && state[static_cast<size_t>(k)] == State::Walking) {
            logf(
                "Armature %s: the parents of bone \"%s\" lead back to it; it hangs from "
                "the armature",
                data_->name.c_str(), bones[static_cast<size_t>(chain.back())].name.c_str());
            parentOf_[static_cast<size_t>(chain.back())] = -1;
        }
        // The chain runs from child to parent, so it is read backwards to place parents first.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            state[static_cast<size_t>(*it)] = State::Placed;
            placeOrder_.push_back(*it);
        }
    }
    drawOrder_ = placeOrder_;
    // Lower z is drawn first and so ends up behind. The sort is stable, which keeps equal z in
    // placing order.
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [&](int a, int b) {
        return bones[static_cast<size_t>(a)].z < bones[static_cast<size_t>(b)].z;
    });
    placed_.assign(static_cast<size_t>(n), Affine::identity());
    display_.assign(static_cast<size_t>(n), -1);
}

Armature::~Armature() = default;

void Armature::draw(Renderer& renderer, const Affine& transform, double alpha) {
    // Null until something has been played; the bones are then drawn in their rest placement.
    const ArmatureMovement* movement = animation_->movement_;
    const double frame = animation_->frame_;
    const std::vector<ArmatureBone>& bones = data_->bones;
    // World transform of each bone, parents first.
    for (int i : placeOrder_) {
        const ArmatureBone& bone = bones[static_cast<size_t>(i)];
        Pose p;
        if (movement) {
            auto keys = movement->bones.find(bone.name);
            if (keys != movement->bones.end()) p = poseAt(keys->second, frame);
        }
        const int parent = parentOf_[static_cast<size_t>(i)];
        // Placing parents first guarantees that the parent's entry already belongs to this draw.
        const Affine& base = parent < 0 ? transform : placed_[static_cast<size_t>(parent)];
        // Keyed position and skew are added to the bone's own, while scale is multiplied. Skew is
        // held in radians and converted to the degrees that rotate() takes.
        Affine local = Affine::translate(bone.x + p.x, bone.y + p.y) *
                       Affine::rotate((bone.skew + p.skew) * 180.0 / M_PI) *
                       Affine::scale(bone.scaleX * p.scaleX, bone.scaleY * p.scaleY);
        placed_[static_cast<size_t>(i)] = base * local;
        display_[static_cast<size_t>(i)] = p.display;
    }
    double a = alpha * getOpacity() / 255.0;
    for (int i : drawOrder_) {
        const ArmatureBone& bone = bones[static_cast<size_t>(i)];
        const int display = display_[static_cast<size_t>(i)];
        // A negative display hides the bone; its transform was still computed, so its children
        // stay in place.
        if (display < 0 || display >= static_cast<int>(bone.displays.size())) continue;
        SpriteFrame* f = SpriteFrameCache::instance().getSpriteFrameByName(
            bone.displays[static_cast<size_t>(display)]);
        if (!f) continue;
        // The part's picture is centred on its bone.
        TexturedQuad q;
        q.texture = f->getTexture();
        q.sourceRect = f->getRect();
        q.rotated = f->isRotated();
        q.size = f->getRect().size;
        // Shifts the quad by half its size, then by the frame's own offset: a 40 by 20 picture
        // with offset (2, 0) starts at (-18, -10).
        q.offset =
            Vec2(-q.size.width / 2 + f->getOffset().x, -q.size.height / 2 + f->getOffset().y);
        renderer.drawQuad(placed_[static_cast<size_t>(i)], q, getColor(), a);
    }
}

}  // namespace engine
