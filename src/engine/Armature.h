#pragma once
// A skeletal animation of the exported-armature kind: bones showing sprite frames,
// played by movement. Its position is its origin; its opacity and colour reach every
// part. It plays while in the running scene, hidden or not.

#include <functional>
#include <memory>
#include <string>

#include "engine/ArmatureData.h"
#include "engine/TickingNode.h"

namespace engine {

class Armature;

enum class MovementEventType { Start, Complete, LoopComplete };
const char* movementEventName(MovementEventType type);

class ArmatureAnimation {
  public:
    using MovementCallback = std::function<void(Armature* armature, MovementEventType type,
                                                const std::string& movement)>;
    using FrameCallback = std::function<void(const std::string& bone, const std::string& event,
                                             int originFrame, int currentFrame)>;

    // Starts a movement from its beginning (a fresh restart when it is already
    // playing). loop: -1 as the file says, 0 once, 1 looping. An unknown movement is
    // ignored.
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    void play(const std::string& name, int durationTo = -1, int loop = -1);
    void stop() { playing_ = false; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPlaying() const { return playing_ && !paused_; }
    int getMovementCount() const;
    const std::string& getCurrentMovementID() const { return currentName_; }
    double getCurrentFrame() const { return frame_; }

    // Every movement event (start, complete, loop complete) of this animation, and the
    // frame events of its keys. Both fire from the armature's own frame tick (with the
    // global per-frame callbacks of a step), only while the armature is in the running
    // scene and the game is not paused: start at the first tick after play, a frame
    // event for each key the tick passes, loop complete at each wrap and complete when a
    // movement that does not loop reaches its end.
    //
    // A callback may replace or change the callbacks, play another movement or restart
    // this one (no further event of the old playback fires in that tick, and the new one
    // starts from its first frame), remove the armature or let it be freed (it is held
    // until the tick ends, and nothing more of it fires once it left the running scene),
    // and ask for a scene change (which, being deferred, comes after the tick).
    void setMovementEventCallFunc(MovementCallback cb) { movementCallback_ = std::move(cb); }
    void setFrameEventCallFunc(FrameCallback cb) { frameCallback_ = std::move(cb); }

    // Moves the playback on (the armature's frame tick calls it).
    void update(double dt);

  private:
    friend class Armature;
    explicit ArmatureAnimation(Armature* owner) : owner_(owner) {}

    Armature* owner_;
    const ArmatureMovement* movement_ = nullptr;
    std::string currentName_;
    double frame_ = 0;
    bool loop_ = true, playing_ = false, paused_ = false, startPending_ = false;
    unsigned plays_ = 0;  // counts play calls, so an update sees a callback start another
    MovementCallback movementCallback_;
    FrameCallback frameCallback_;
};

class Armature : public TickingNode {
  public:
    // nullptr (and a log line) when no loaded file defines the name.
    static Armature* create(const std::string& name);
    ~Armature() override;
    std::string className() const override { return "Armature"; }
    std::string picturePath() const override { return "armature:" + data_->name; }

    ArmatureAnimation* getAnimation() { return animation_.get(); }
    const ArmatureDefinition& getData() const { return *data_; }

    void draw(Renderer& renderer, const Affine& transform, double alpha) override;

  protected:
    void tick(double dt) override { animation_->update(dt); }

  private:
    Armature() = default;
    // Works out once how the bones hang together and in which order they draw.
    void planBones();

    std::shared_ptr<const ArmatureDefinition> data_;
    std::unique_ptr<ArmatureAnimation> animation_;
    // Bones by index in the definition. A name is the bone listed first under it (a
    // later bone of the same name is not drawn); a parent that is not listed is none.
    std::vector<int> parentOf_;    // -1: hangs from the armature itself
    std::vector<int> placeOrder_;  // parents before their children
    std::vector<int> drawOrder_;   // the place order, stably by z
    // Each frame's transforms and displays, kept so that a frame allocates nothing.
    std::vector<Affine> placed_;
    std::vector<int> display_;
};

}  // namespace engine
