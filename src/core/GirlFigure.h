#pragma once
// The dressed girl's frame: where her body picture lies in the model layer, where her
// made-up face (the makeup layer, shrunk) goes on it, and where every picture layered
// on her lies (hair, brows, closed eyes, garments). The data module places the pictures
// from these numbers and the asset generator draws each picture on the same frame, so
// that every layer lines up with the body on every device class.
//
// Three kinds of coordinates:
//  - model points: the model layer's own coordinates, y up (the data records' x, y);
//  - body pixels: the body picture's pixels, from its top-left corner, y down;
//  - face units: the pixels of the makeup station's face picture, from its top-left
//    corner, y down; the makeup layer's parts are laid out in them, and the face
//    lies on the body shrunk by the makeup scale.
// Only the face differs between the device classes: iPhone 4 shrinks it more, so that
// class has its own head pictures (body, brows, hair, headwear, earrings); below the
// chin every class shares one body and one set of garments.

#include <array>
#include <cmath>
#include <string_view>

namespace girl_figure {

struct Point {
    double x = 0, y = 0;
};
// A box: the bottom-left corner and size in model points, or the top-left corner and
// size in face units or pixels (each use says which).
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

// The device classes whose layouts differ here (Android takes the iPhone 5 values).
constexpr int kIphone4 = 0, kIphone5 = 1, kIpad = 2;
constexpr int kDeviceClasses = 3;

// The makeup layer on the model: its bottom-left corner and scale on each class.
constexpr std::array<Point, kDeviceClasses> kMakeupPoint{{{238, 764}, {254, 767}, {303.5, 767}}};
constexpr std::array<double, kDeviceClasses> kMakeupScale{0.19, 0.2269, 0.2269};

// The makeup station's face picture in the makeup layer (bottom-left corner and size).
constexpr Box kFacePicture{70, 150, 500, 800};
// Face units: the face's centre line, the chin, the eye centres and the lips' box.
constexpr double kFaceCentreX = 250, kChinY = 690;
constexpr Point kLeftEye{180, 360}, kRightEye{320, 360};
constexpr Box kLips{200, 575, 100, 45};
// The pair of pupils and the lashes the makeup layer lays over the eyes (face units).
constexpr Box kPupils{140, 330, 220, 60};
constexpr Box kLashes{135, 318, 230, 26};
// The brows' box (the makeup station's brow layer) and the closed eyes' box (the
// picture that blinks over the eyes) in face units.
constexpr Box kBrows{120, 270, 260, 50};
constexpr Box kClosedEyes{88, 325, 323, 70};
// The height of the closed eyelids' cream layer, which the closed eyes' place reads.
constexpr double kLidsHeight = 112;

// A point of the face in the makeup layer's coordinates (y up).
constexpr Point faceToLayer(Point f) {
    return {kFacePicture.x + f.x, kFacePicture.y + kFacePicture.height - f.y};
}
// A face box (top-left, face units) as a makeup layer box (bottom-left).
constexpr Box faceBoxInLayer(Box f) {
    const Point corner = faceToLayer({f.x, f.y + f.height});
    return {corner.x, corner.y, f.width, f.height};
}
// A point of the face in model points.
constexpr Point faceToModel(Point f, int device) {
    const Point l = faceToLayer(f);
    const double s = kMakeupScale[device];
    return {kMakeupPoint[device].x + s * l.x, kMakeupPoint[device].y + s * l.y};
}

// A place in model points, to a 64th of a point: a picture's centre (its corner plus
// half its whole-pixel size) and back then give the same corner exactly.
constexpr double snap(double v) {
    return static_cast<double>(static_cast<long long>(v * 64 + (v >= 0 ? 0.5 : -0.5))) / 64;
}
constexpr Point snap(Point p) {
    return {snap(p.x), snap(p.y)};
}

// The body picture's size, and its bottom-left corner on iPhone 5 and iPad.
constexpr double kBodyWidth = 300, kBodyHeight = 1000;
constexpr double kTallBodyBottom = 60;

// The body's bottom-left corner in model points: the face's centre line is the body's,
// and the chin lies on the same body row on every class.
constexpr Point bodyCorner(int device) {
    const double chinRow =
        kTallBodyBottom + kBodyHeight - faceToModel({kFaceCentreX, kChinY}, kIphone5).y;
    const Point chin = faceToModel({kFaceCentreX, kChinY}, device);
    return snap(Point{chin.x - kBodyWidth / 2, chin.y + chinRow - kBodyHeight});
}

// Where face units land in body pixels: body = offset + scale * face.
struct FaceTransform {
    double scale = 1, dx = 0, dy = 0;
};
constexpr FaceTransform faceInBody(int device) {
    const Point origin = faceToModel({0, 0}, device);
    const Point corner = bodyCorner(device);
    return {kMakeupScale[device], origin.x - corner.x, corner.y + kBodyHeight - origin.y};
}

// A picture layered on the body. Body slots are the same on every class: the offset of
// the picture's bottom-left corner from the body's, in model points, and its size.
// Head slots are boxes in face units (top-left), placed through the face on each class.
struct Slot {
    std::string_view key;
    Box box;
};
constexpr std::array<Slot, 8> kBodySlots{{
    {"shortdress", {30, 330, 240, 420}},
    {"longdress", {20, 20, 260, 730}},
    {"capeon", {0, 124, 300, 640}},
    {"capedown", {0, 124, 300, 640}},
    {"shoes", {70, 0, 160, 200}},
    {"necklace", {100, 672, 100, 100}},
    {"bracelet", {20, 440, 260, 70}},
    {"handstuff", {190, 340, 110, 260}},
}};
constexpr std::array<Slot, 3> kHeadSlots{{
    {"hair", {-110, -80, 720, 1640}},
    {"headwear", {-60, -200, 620, 500}},
    {"earring", {-40, 440, 580, 320}},
}};
// The makeup station shows no body: its hair stops where the face picture does.
constexpr Box kStationHair{-110, -80, 720, 880};

constexpr const Slot* findSlot(std::string_view key) {
    for (const Slot& s : kBodySlots)
        if (s.key == key) return &s;
    for (const Slot& s : kHeadSlots)
        if (s.key == key) return &s;
    return nullptr;
}
constexpr bool isHeadSlot(std::string_view key) {
    for (const Slot& s : kHeadSlots)
        if (s.key == key) return true;
    return false;
}

// The picture size that holds a length of art: whole pixels, rounded up.
inline int pixels(double length) {
    return static_cast<int>(std::ceil(length - 1e-6));
}

// A slot's picture in model points on a class: its bottom-left corner and the size
// of its picture in whole pixels.
inline Box slotInModel(const Slot& slot, int device) {
    const Point body = bodyCorner(device);
    if (!isHeadSlot(slot.key))
        return {body.x + slot.box.x, body.y + slot.box.y, slot.box.width, slot.box.height};
    const double s = kMakeupScale[device];
    const Point corner = snap(faceToModel({slot.box.x, slot.box.y + slot.box.height}, device));
    return {corner.x, corner.y, static_cast<double>(pixels(s * slot.box.width)),
            static_cast<double>(pixels(s * slot.box.height))};
}

// The closed eyes: the model builder puts their picture's bottom-left corner at
//   F - (brow width, brow height) x (1 - s) / 2 + (-24.5, 9.5 - lids height x s) + nudge
// (F the brows' corner) and shrinks it about its centre; the brows' corner is chosen so
// that the shrunk picture covers the face's own eyes.
constexpr std::array<Point, kDeviceClasses> kClosedEyesNudge{{{0, 0}, {-7, -9}, {-7, -9}}};
constexpr double kClosedEyesDx = -24.5, kClosedEyesDy = 9.5;

// brows: the brows' corner F; browSize: the face's brow layer's size; lidsHeight: the
// eyelids' cream layer's height (the records the model builder reads).
constexpr Point closedEyesCorner(Point brows, Point browSize, double lidsHeight, int device) {
    const double s = kMakeupScale[device];
    return {brows.x - browSize.x * (1 - s) / 2 + kClosedEyesDx + kClosedEyesNudge[device].x,
            brows.y - browSize.y * (1 - s) / 2 - lidsHeight * s + kClosedEyesDy +
                kClosedEyesNudge[device].y};
}
constexpr Point browsCorner(int device) {
    const double s = kMakeupScale[device];
    const Point eyes = faceToModel({kClosedEyes.x, kClosedEyes.y + kClosedEyes.height}, device);
    // The unshrunk corner that puts the shrunk picture's corner on the eyes' box.
    const Point wanted{eyes.x - kClosedEyes.width * (1 - s) / 2,
                       eyes.y - kClosedEyes.height * (1 - s) / 2};
    const Point none = closedEyesCorner({0, 0}, {kBrows.width, kBrows.height}, kLidsHeight, device);
    return {wanted.x - none.x, wanted.y - none.y};
}
// The dressed girl's own brows picture (shown while the face is not made up): its
// bottom-left corner is the brows' corner and it holds the face's brows.
inline Box browsPicture(int device) {
    const Point corner = snap(browsCorner(device));
    const Point top = faceToModel({kBrows.x + kBrows.width, kBrows.y}, device);
    return {corner.x, corner.y, static_cast<double>(pixels(top.x - corner.x)),
            static_cast<double>(pixels(top.y - corner.y))};
}

}  // namespace girl_figure
