#pragma once
// The window board's own door moves. Its first set is the character choice's
// (characters::OpendoorR .. ClosedoorL). Its second set serves doors that a reset has
// pivoted on their bottom-left corner: an opened door keeps 0.3 of its width, the right
// one also sliding 80 to the right, the left one staying where it is. Window 1's
// doors open frame by frame instead, without moving.

#include <string>

namespace engine {
class Action;
}

class SpriteLayer;

namespace characters13 {

engine::Action* Opendoor2R();
engine::Action* Opendoor2L();
engine::Action* Closedoor2R();  // undoes Opendoor2R
engine::Action* Closedoor2L();

// A frame sequence: `first` after `firstDelay`, then `second` after `secondDelay`
// more; each picture takes the place of the last and the door keeps its size. It is
// to run on the door itself.
engine::Action* doorFrames(SpriteLayer* door, double firstDelay, std::string first,
                           double secondDelay, std::string second);

// Window 1 opening: frames 2 and 3 at 0.05 s and 0.1 s (`actAnimframeR1`,
// `actAnimframeL1`); closing: frame 2 at 0.05 s, then frame 1 at 0.1 s on the right
// door and 0.07 s on the left (`ActcloseR1`, `ActcloseL1`).
engine::Action* actAnimframeR1(SpriteLayer* door);
engine::Action* actAnimframeL1(SpriteLayer* door);
engine::Action* ActcloseR1(SpriteLayer* door);
engine::Action* ActcloseL1(SpriteLayer* door);

}  // namespace characters13
