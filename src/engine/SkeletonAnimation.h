#pragma once
// A skeletal animation of the skeleton-and-atlas kind, played by animation name on a
// track (only track 0 is kept), looping or not. Its position is its origin; its
// opacity and colour reach every part.

#include <memory>
#include <string>

#include "engine/SkeletonData.h"
#include "engine/TickingNode.h"

namespace engine {

class SkeletonAnimation : public TickingNode {
  public:
    // nullptr (and a log line) when a file is missing or unreadable.
    static SkeletonAnimation* createWithFile(const std::string& json, const std::string& atlas,
                                             double scale = 1.0);
    std::string className() const override { return "SkeletonAnimation"; }
    std::string picturePath() const override { return file_; }

    // False when the animation is unknown.
    bool setAnimation(int track, const std::string& name, bool loop);
    void clearTracks() { current_ = nullptr; }
    const std::string& getAnimationName() const { return name_; }
    double getTrackTime() const { return time_; }
    void update(double dt);

    void draw(Renderer& renderer, const Affine& transform, double alpha) override;

  protected:
    void tick(double dt) override { update(dt); }

  private:
    SkeletonAnimation() = default;
    std::shared_ptr<SkeletonData> data_;
    std::string file_, name_;
    const SkeletonAnimationData* current_ = nullptr;
    bool loop_ = false;
    double time_ = 0;
};

}  // namespace engine
