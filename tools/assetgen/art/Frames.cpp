/*
 * Builds the named frames once and answers where a named slot lies in one of them. The girl's
 * frames share one body and differ only in their face transform and device class; the partner
 * frames are appended from elsewhere. A slot query picks its route by the kind of frame: a plain
 * picture, a partner figure, the bare face, or a body whose slots are converted from model points.
 */
#include "art/Frames.h"

#include <vector>

#include "art/PartnerFrames.h"

namespace art {

namespace gf = girl_figure;

namespace {

// The girl's body below the chin, the same on every class (see core/GirlFigure.h for
// the chin row that ties the face to it).
const Body kGirlBody = {
    .centreX = 150,
    .chinY = 234,
    .neckHalf = 15,
    .neckBaseY = 262,
    .shoulderY = 268,
    .shoulderL = {103, 282},
    .shoulderR = {197, 282},
    .armpitY = 302,
    .bustY = 322,
    .bustHalf = 37,
    .waistY = 398,
    .waistHalf = 27,
    .hipY = 472,
    .hipHalf = 43,
    .crotchY = 528,
    .elbowL = {87, 410},
    .elbowR = {213, 410},
    .wristL = {69, 522},
    .wristR = {231, 522},
    .handL = {63, 545},
    .handR = {237, 545},
    .upperArmHalf = 12.5,
    .forearmHalf = 10,
    .wristHalf = 7.5,
    .handRadius = 14,
    .kneeL = {130, 728},
    .kneeR = {170, 728},
    .ankleL = {134, 940},
    .ankleR = {166, 940},
    .thighHalf = 22,
    .kneeHalf = 13.5,
    .ankleHalf = 8,
    .soleY = 992,
    .footHalf = 14,
    .shortHemY = 655,
    .longHemY = 975,
    .slipHemY = 585,
};

std::vector<Frame> makeFrames() {
    std::vector<Frame> frames = {
        {"girl", gf::kBodyWidth, gf::kBodyHeight, gf::faceInBody(gf::kIphone5), &kGirlBody,
         gf::kIphone5},
        {"girl4", gf::kBodyWidth, gf::kBodyHeight, gf::faceInBody(gf::kIphone4), &kGirlBody,
         gf::kIphone4},
        {"face", gf::kFacePicture.width, gf::kFacePicture.height, {1, 0, 0}, nullptr, -1},
    };
    // The partner frames go last, and the search takes the first match, so a girl's frame wins
    // over a partner frame of the same name.
    for (Frame& f : partnerFrames()) frames.push_back(std::move(f));
    return frames;
}

// A box in model points (bottom-left corner) as a box in the body picture's pixels.
Box modelToBody(const gf::Box& m, int device) {
    const gf::Point body = gf::bodyCorner(device);
    // Model y grows upwards and picture y downwards, so the box's top edge is measured from the
    // body's top edge. A 40 high box ending 100 points below that top gets y = 100.
    return {m.x - body.x, body.y + gf::kBodyHeight - m.y - m.height, m.width, m.height};
}

Box faceBox(const gf::Box& b) {
    return {b.x, b.y, b.width, b.height};
}

}  // namespace

const Frame* findFrame(const std::string& name) {
    // Built on the first call and never changed afterwards, so the returned pointers stay valid.
    static const std::vector<Frame> frames = makeFrames();
    for (const Frame& f : frames)
        if (f.name == name) return &f;
    return nullptr;
}

const Body& girlBody() {
    return kGirlBody;
}

Frame pictureFrame(double width, double height) {
    return {"picture", width, height, {1, 0, 0}, nullptr, -1};
}

std::optional<Box> findSlot(const Frame& frame, const std::string& key) {
    // This test must come first: a plain picture also has device -1 and would otherwise be taken
    // for the face.
    if (frame.name == "picture") return Box{0, 0, frame.width, frame.height};
    if (isPartnerFrame(frame)) return findPartnerSlot(frame, key);
    if (frame.device < 0) {
        // The makeup station's face picture and what the makeup layer lays on it.
        if (key == "face") return Box{0, 0, frame.width, frame.height};
        if (key == "station-hair") return faceBox(gf::kStationHair);
        if (key == "pupils") return faceBox(gf::kPupils);
        if (key == "lashes") return faceBox(gf::kLashes);
        if (key == "brows") return faceBox(gf::kBrows);
        if (key == "closed-eyes") return faceBox(gf::kClosedEyes);
        if (key == "lips") return faceBox(gf::kLips);
        // The dereference relies on every head slot being known to gf::findSlot. "hair" is refused
        // here because this frame has its own "station-hair".
        if (gf::isHeadSlot(key) && key != "hair") return faceBox(gf::findSlot(key)->box);
        return std::nullopt;
    }
    if (key == "body") return Box{0, 0, frame.width, frame.height};
    if (key == "brows") return modelToBody(gf::browsPicture(frame.device), frame.device);
    if (const gf::Slot* slot = gf::findSlot(key))
        return modelToBody(gf::slotInModel(*slot, frame.device), frame.device);
    return std::nullopt;
}

Pt faceToFrame(const Frame& frame, Pt f) {
    // With scale 0.5 and offset (100, 20), face point (40, 60) lands on (120, 50).
    return {frame.face.dx + frame.face.scale * f.x, frame.face.dy + frame.face.scale * f.y};
}

}  // namespace art
