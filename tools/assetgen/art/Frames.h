#pragma once
// The frames pictures are drawn on. A figure's frame is its body picture's pixel space
// with the anchors of its body (neck, shoulders, waist, hips, hem lines, wrists,
// ankles) and the face's place in it (eyes, mouth); every picture layered on the
// figure is a slot of that frame, a window onto the same space, so a drawer draws a
// garment where the body is and the picture lands there on every device class.
//
// The girl's frames: "girl" (iPhone 5, iPad, Android) and "girl4" (iPhone 4, whose face
// is shrunk more), 300 x 1000 body pixels, and "face" (the makeup station's face
// picture, 500 x 800 face units). The numbers the game places the pictures with are in
// core/GirlFigure.h; the anchors of the body are the art's own, here.

#include <optional>
#include <string>

#include "art/Pen.h"
#include "core/GirlFigure.h"

namespace art {

// A box by its top-left corner, in a frame's units.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

// A standing figure's body, in its frame's pixels (y down). Left is the picture's left.
struct Body {
    double centreX;
    double chinY;
    double neckHalf, neckBaseY;
    double shoulderY;
    Pt shoulderL, shoulderR;  // the shoulders' outer points
    double armpitY;
    double bustY, bustHalf;
    double waistY, waistHalf;
    double hipY, hipHalf;
    double crotchY;
    Pt elbowL, elbowR, wristL, wristR, handL, handR;
    double upperArmHalf, forearmHalf, wristHalf, handRadius;
    Pt kneeL, kneeR, ankleL, ankleR;
    double thighHalf, kneeHalf, ankleHalf;
    double soleY, footHalf;
    // Where garments end: a short hem, a long hem, the slip's hem.
    double shortHemY, longHemY, slipHemY;
};

struct Frame {
    std::string name;
    double width = 0, height = 0;
    girl_figure::FaceTransform face;  // face units -> frame units
    const Body* body = nullptr;       // none: the face alone
    int device = -1;                  // the device class of its slots (-1: face units)
    double scale = 1;                 // picture pixels per frame unit (a shrunk figure)
};

const Frame* findFrame(const std::string& name);
// The dressed girl's body, which the partner girl's frame shrinks.
const Body& girlBody();
// A plain frame: a picture's own pixels, with no figure.
Frame pictureFrame(double width, double height);
// A slot of a frame: the top-left corner of its picture and its size, in the frame's
// units (the picture's pixels are these times the frame's scale). Nothing when the
// frame has no such slot.
std::optional<Box> findSlot(const Frame& frame, const std::string& key);

// The face's landmarks in frame units (through the frame's face transform).
Pt faceToFrame(const Frame& frame, Pt face);

}  // namespace art
