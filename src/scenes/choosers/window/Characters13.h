#pragma once
// The window board `scene_characters13`: four windows, two over two, drop in from
// above and hop; behind each pair of doors stands a girl, on each window her small
// portrait and her name plate. A tap on a plate opens that window and snaps the others
// shut; a second tap closes it. No tap chooses: the choice step (`modelClickedFunc`)
// stands ready with nothing that calls it, so the board is a dead end. It stands in
// for the window chooser `scene_characters14` when that module's variant
// "scene_characters13" is selected.

#include "layers/Layer.h"
#include "scenes/choosers/window/WindowBoard.h"

namespace engine {
class Action;
class ParticleSystem;
class Scene;
}  // namespace engine

class SpriteLayer;

namespace characters13 {

class WindowBoardLayer : public Layer {
  public:
    static WindowBoardLayer* create();

    // What a tap on name plate k does (the four rows of the tap table); a tap on a
    // window whose doors still swing or whose close step is pending is ignored.
    void plateTapped(int k);
    // Window k's doors are still swinging or its close step is pending.
    bool windowBusy(int k) const;

    // The window operations, Model1Open .. Model4Close1 and resetModel1door ..
    // resetModel4door for k = 1..4.
    void modelOpen(int k);   // first set: window 1 frame by frame, the others swing
    void modelOpen1(int k);  // second set
    void modelClose(int k);
    void modelClose1(int k);
    void resetModelDoor(int k);
    // Window 1's frame sequences.
    void myAction1();
    void myActionClose1();
    // The entry drop and hops of window k.
    void modelAction(int k);

    engine::ParticleSystem* createTapParticle();
    void createParticle();

    // The choice step, which no tap calls: girl modelID chosen by a touch at the world
    // point (x, y); 1.5 s later the map through the loading scene.
    void modelClickedFunc(int modelID, double x, double y);
    void releaseResouce();
    // Restarts the fireworks and stops them 2 s later; nothing calls it either.
    void Particlereset();

    const characters::WindowBoard& board() const { return board_; }

    void classOnEnter() override;
    void classOnExit() override;

  private:
    WindowBoardLayer() = default;
    void build();
    LayoutList pieces();
    void addGirls();
    void snapOthers(int k);
    void swingDoors(int k, engine::Action* right, engine::Action* left);
    void closeStepLater(int k);

    SpriteLayer* piece(int tag) const;
    SpriteLayer* rightDoor(int k) const;
    SpriteLayer* leftDoor(int k) const;
    // How far window k stands from its resting place now (the drop or a hop under way).
    engine::Vec2 liftOf(int k) const;

    characters::WindowBoard board_;
    std::array<engine::Vec2, 4> frameRest_{};  // each frame's resting centre
};

}  // namespace characters13

namespace scene_characters13 {

// A new scene whose only child is the board's root layer, ready to run.
engine::Scene* create();

}  // namespace scene_characters13
