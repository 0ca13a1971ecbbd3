#pragma once
// The partners' frames. Each partner figure is a frame whose slots are the windows of
// core/PartnerFigures.h (the places the data module lays her pictures at):
//  - "woman": the partner girl, the dressed girl's frame (her body, her iPhone 5 face)
//    shrunk by kWomanScale, so that the girl's drawers draw on her;
//  - "man": the man (both male wardrobes), 300 x 900 body pixels;
//  - "child": the child, 260 x 620 body pixels.
// A borrowed frame lays the girl's frame on a partner at one anchor (the man's hand,
// the child's neck): a drawer of the girl's things (what she holds, her necklaces)
// draws them there, the size of that anchor, in the partner's windows.

#include <optional>
#include <string>
#include <vector>

#include "art/Frames.h"
#include "core/PartnerFigures.h"

namespace art {

std::vector<Frame> partnerFrames();
bool isPartnerFrame(const Frame& frame);
std::optional<Box> findPartnerSlot(const Frame& frame, const std::string& key);
// The outline width of a partner frame's pictures in their pixels (0: not a partner's).
double partnerFrameLine(const std::string& frameName);

// A partner's body and where his face lies on it (face units -> body pixels).
const Body& manBody();
const Body& childBody();
girl_figure::FaceTransform manFace();
girl_figure::FaceTransform childFace();

// The figure a partner frame belongs to (nothing for another frame).
std::optional<partner_figure::Figure> figureOf(const Frame& frame);
// A point of a frame in its figure's body pixels (a frame that is not a partner's: its
// units are its body's pixels).
Pt figurePixel(const Frame& frame, Pt unit);

}  // namespace art
