#pragma once
// The revolver `config_charactersrevolver`: the four partners stand on a horizontal
// circle seen from the front, the one in front largest, lowest and on top. A drag
// turns the circle under the finger; on release the partner nearest the front glides
// there, speaks if she is new to the front, and her name plate fades in above her; a
// release on her while her name shows chooses her.
//
// Turns are counted in frames by a per-frame tick that the revolver registers with
// the director while it is on the stage. The constants are fixed when the module
// loads (the canvas width of that start included); the voiced marks and the first
// turn's flag belong to the module, so a later revolver of the run sees them.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "layers/SpriteLayer.h"

class MenuLayer;

namespace revolver {

struct Constants {
    int nCharacters = 4;
    double angleBetween = 90;
    double canvasWidth = 0;  // W, the canvas width when the module loaded
    double revolvingCenterX = 0;
    double revolvingRadiusFactor = 200;
    double revolvingRadius = 200;
    double minScale = 0.74, maxScale = 1.0;
    int minZ = 10, maxZ = 100;
    double minCharacterY = 450, maxCharacterY = 490;
    double autoCenterAnimationDuration = 0.17;
    double minCharacterChosenAngle = 3;
    double framesPerSecond = 60;  // the rate the turns are counted in
    std::string background;
    double mapButtonY = 1020;
};

// One partner of the circle; the table is the module's, shared by every revolver.
struct CharacterRecord {
    int tag;
    std::string image, name, sound;
    bool chose = false;  // voiced last
};

struct ModuleState {
    std::array<CharacterRecord, 4> characters;
    bool firstRevolve = false;  // from a revolver's entry until its first turn ends
};

class CharactersRevolver;
using CharacterClick = std::function<void(int partner)>;

struct ConfigCharactersRevolver {
    Constants constants;
    std::function<CharactersRevolver*(CharacterClick)> createCharactersRevolver;
};

// The module's table, loading it first when needed.
const ConfigCharactersRevolver& module();
const Constants& constants();
ModuleState& moduleState();

// --- angles, in degrees: 0 the front, 90 the right, 180 the back, 270 the left --------
double swipeToAngle(double dx);  // half the canvas width turns a quarter
double angleToSwipe(double degrees);
double angleToMove(double degrees);  // horizontal offset from the circle's centre
double normalizeAngle(double degrees);
struct ScaleZAndY {
    double scale;
    int z;
    double y;
};
ScaleZAndY angleToScaleZAndY(double degrees);

// Returns a new empty plain layer (the revolver's particle place).
engine::Node* createParticle();

inline constexpr int kMapButtonTag = 21;
inline constexpr int kHiddenMenuTag = 100;
inline constexpr int kNamePlateTag = 50;

class CharactersRevolver : public SpriteLayer {
  public:
    static CharactersRevolver* create(CharacterClick onCharacterClick);
    std::string className() const override { return "CharactersRevolver"; }

    struct Character {
        SpriteLayer* layer = nullptr;  // a child of the revolver
        int tag = 0;
        double revolvingAngle = 0;
        double turnEndAngle = 0;  // where a fixed turn leaves her
        bool nameShown = false;
    };
    const std::vector<Character>& characters() const { return characters_; }

    // The character nearest the front and its distance from it; a tie goes to the
    // lower partner number.
    std::pair<const Character*, double> findCenteredCharacter() const;

    // The per-frame step of the turns.
    void tick();
    // Fixed turns: touch off, a turn of the given length in seconds, no early stop.
    void revolveWithAngle(double duration, double angle);
    void revolve360(double duration);

    bool turning() const { return doingAutoCenter_; }
    bool chosen() const { return chosen_; }
    bool tickRegistered() const { return scheduleTickHandle_.has_value(); }

    bool onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;
    void classOnEnter() override;
    void classOnExit() override;

  private:
    explicit CharactersRevolver(CharacterClick onCharacterClick)
        : onCharacterClick_(std::move(onCharacterClick)) {}
    void build();
    void addMapButton();
    void addCharacters();
    // One drag step: every character turns by the step; names hide once the whole
    // drag reaches 15 degrees.
    void dragStep(double dx, double wholeDx);
    void place(Character& character);
    void startTurn(double duration, double offset, bool fixed);
    void endTurn();
    void showName(Character& character);
    void hideName(Character& character);
    void choose(Character& character);

    CharacterClick onCharacterClick_;
    std::vector<Character> characters_;
    engine::WeakRef<MenuLayer> menu_;

    engine::Vec2 touchStartLocal_, touchLastLocal_;
    bool doingAutoCenter_ = false;
    bool doing360AutoRevolving_ = false;
    double revolveAnimationDuration_ = 0;
    double centerOffset_ = 0;
    std::optional<double> framesToGo_;
    double swipePerFrame_ = 0;
    std::optional<int> scheduleTickHandle_;
    bool chosen_ = false;
};

CharactersRevolver* createCharactersRevolver(CharacterClick onCharacterClick);

}  // namespace revolver
