/*
 * Plays one named animation of a loaded skeleton: update() moves the time, and draw() samples the
 * bone timelines at that time, builds world transforms from parent to child and draws the slots in
 * list order. Drawing does not change the time, so a pose can be drawn repeatedly between updates.
 * The current animation is a pointer into the shared skeleton data, which must therefore outlive
 * its use here.
 */
#include "engine/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"

namespace engine {

namespace {

// The keyed value at a time, linear between keys, held after the last.
void sample(const std::vector<BoneTimeline::Key>& keys, double time, double& a, double& b) {
    // With no keys, a and b keep the caller's values, which are the rest values.
    if (keys.empty()) return;
    if (time <= keys.front().time) {
        a = keys.front().a, b = keys.front().b;
        return;
    }
    // The first key later than the time ends the span, so keys must stand in rising time order.
    // Angles 10 at 0 s and 30 at 2 s give t = 0.25 and 15 at 0.5 s.
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        if (time < keys[i + 1].time) {
            double span = keys[i + 1].time - keys[i].time;
            double t = span > 0 ? (time - keys[i].time) / span : 0;
            a = keys[i].a + (keys[i + 1].a - keys[i].a) * t;
            b = keys[i].b + (keys[i + 1].b - keys[i].b) * t;
            return;
        }
    }
    a = keys.back().a, b = keys.back().b;
}

// Spine turns counter-clockwise; the engine's rotate is clockwise.
Affine localOf(double x, double y, double ccwDegrees, double sx, double sy) {
    // Applied from right to left: scale, then turn, then move.
    return Affine::translate(x, y) * Affine::rotate(-ccwDegrees) * Affine::scale(sx, sy);
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& json,
                                                     const std::string& atlas, double scale) {
    auto data = SkeletonData::load(json, atlas, scale);
    if (!data) return nullptr;
    auto* node = new SkeletonAnimation();
    // The other methods use data_ without a check, so it is set before the node is handed out.
    node->data_ = data;
    node->file_ = json;
    return node;
}

// The track number is ignored. An unknown name leaves the running animation as it was; naming the
// current one starts it again from 0.
bool SkeletonAnimation::setAnimation(int, const std::string& name, bool loop) {
    auto it = data_->animations.find(name);
    if (it == data_->animations.end()) return false;
    current_ = &it->second;
    name_ = name;
    loop_ = loop;
    time_ = 0;
    return true;
}

void SkeletonAnimation::update(double dt) {
    if (!current_) return;
    time_ += dt;
    // With a duration of 2, time 2.5 becomes 0.5 when looping and 2 when not. A zero duration is
    // left out, as fmod by zero gives no number.
    if (current_->duration > 0 && time_ > current_->duration)
        time_ = loop_ ? std::fmod(time_, current_->duration) : current_->duration;
}

void SkeletonAnimation::draw(Renderer& renderer, const Affine& transform, double alpha) {
    std::vector<Affine> world(data_->bones.size());
    for (size_t i = 0; i < data_->bones.size(); ++i) {
        const SkeletonBone& b = data_->bones[i];
        // Rotation and translation are added to the bone's own values and scale is multiplied, so
        // these defaults leave the setup pose unchanged.
        double rot = 0, unused = 0, tx = 0, ty = 0, sx = 1, sy = 1;
        if (current_) {
            auto line = current_->bones.find(static_cast<int>(i));
            if (line != current_->bones.end()) {
                sample(line->second.rotate, time_, rot, unused);
                sample(line->second.translate, time_, tx, ty);
                sample(line->second.scale, time_, sx, sy);
            }
        }
        // A parent's world transform must be ready by now; load() sees to it by accepting only
        // parents listed earlier.
        Affine parent = b.parent >= 0 ? world[static_cast<size_t>(b.parent)] : transform;
        world[i] =
            parent * localOf(b.x + tx, b.y + ty, b.rotation + rot, b.scaleX * sx, b.scaleY * sy);
    }
    double a = alpha * getOpacity() / 255.0;
    for (const SkeletonSlot& slot : data_->slots) {
        auto bySlot = data_->attachments.find(slot.name);
        // A slot whose attachment or region cannot be found is skipped, and the rest are still
        // drawn.
        if (bySlot == data_->attachments.end()) continue;
        auto att = bySlot->second.find(slot.attachment);
        if (att == bySlot->second.end()) continue;
        const RegionAttachment& r = att->second;
        auto region = data_->regions.find(r.region);
        if (region == data_->regions.end()) continue;
        TexturedQuad q;
        q.texture = data_->page.get();
        q.sourceRect = region->second.rect;
        q.rotated = region->second.rotated;
        q.size = Size(r.width, r.height);
        // Centres the quad on the attachment's origin: a 100 x 40 part starts at (-50, -20).
        q.offset = Vec2(-r.width / 2, -r.height / 2);
        Affine t = world[static_cast<size_t>(slot.bone)] *
                   localOf(r.x, r.y, r.rotation, r.scaleX, r.scaleY);
        renderer.drawQuad(t, q, getColor(), a);
    }
}

}  // namespace engine
