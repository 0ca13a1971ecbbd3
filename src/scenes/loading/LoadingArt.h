#pragma once
// The loading scenes' pictures and the place of their progress slot, per studio
// folder, orientation and device class.

#include <string>

#include "engine/Geometry.h"

namespace loading_art {

// "loadings/<studio>/<portrait|landscape>/<640x960|640x1136|768x1024>.png" for the
// device class in force.
std::string art(const std::string& studio, bool landscape);
// The studio art of the orientation the game runs in.
std::string art(const std::string& studio);

// Bottom-left of the progress slot, for the orientation the game runs in.
engine::Vec2 slotPosition();

// The TAV studio's progress frame ("2.png") and bar ("1.png") of that orientation.
std::string progressFrame();
std::string progressBar();

}  // namespace loading_art
