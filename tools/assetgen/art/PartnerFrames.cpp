/*
 * Holds one table that ties each partner frame to its figure, its body, its face placement and the
 * scale and origin that map its units to the figure's pixels. Three entries are the figures' own
 * frames; the other three are the girl's frame moved and resized to meet a hand or the neck.
 * Lookups go by frame name through entryOf, and a name outside the table gives an empty, zero or
 * unchanged result instead of an error. findPartnerSlot maps pixels to units and figurePixel maps
 * units to pixels, so the two must stay exact inverses.
 */
#include "art/PartnerFrames.h"

namespace art {

namespace gf = girl_figure;
namespace pf = partner_figure;

namespace {

// The man: broad shoulders, a straight waist, long legs; his head (face units, through
// manFace) about a sixth of his height.
const Body kManBody = {
    .centreX = 150,
    .chinY = 176,
    .neckHalf = 19,
    .neckBaseY = 200,
    .shoulderY = 206,
    .shoulderL = {76, 222},
    .shoulderR = {224, 222},
    .armpitY = 250,
    .bustY = 272,
    .bustHalf = 58,
    .waistY = 380,
    .waistHalf = 50,
    .hipY = 450,
    .hipHalf = 53,
    .crotchY = 505,
    .elbowL = {62, 372},
    .elbowR = {238, 372},
    .wristL = {56, 478},
    .wristR = {244, 478},
    .handL = {55, 505},
    .handR = {245, 505},
    .upperArmHalf = 16,
    .forearmHalf = 13.5,
    .wristHalf = 10.5,
    .handRadius = 17,
    .kneeL = {126, 682},
    .kneeR = {174, 682},
    .ankleL = {128, 850},
    .ankleR = {172, 850},
    .thighHalf = 25,
    .kneeHalf = 17,
    .ankleHalf = 11,
    .soleY = 894,
    .footHalf = 19,
    .shortHemY = 640,
    .longHemY = 858,
    .slipHemY = 560,
};

// The child: a big head, a round tummy, short arms and legs.
const Body kChildBody = {
    .centreX = 130,
    .chinY = 205,
    .neckHalf = 16,
    .neckBaseY = 222,
    .shoulderY = 226,
    .shoulderL = {86, 240},
    .shoulderR = {174, 240},
    .armpitY = 258,
    .bustY = 276,
    .bustHalf = 42,
    .waistY = 335,
    .waistHalf = 45,
    .hipY = 375,
    .hipHalf = 46,
    .crotchY = 415,
    .elbowL = {70, 322},
    .elbowR = {190, 322},
    .wristL = {62, 386},
    .wristR = {198, 386},
    .handL = {60, 404},
    .handR = {200, 404},
    .upperArmHalf = 13,
    .forearmHalf = 12,
    .wristHalf = 10,
    .handRadius = 14,
    .kneeL = {111, 500},
    .kneeR = {149, 500},
    .ankleL = {112, 572},
    .ankleR = {148, 572},
    .thighHalf = 20,
    .kneeHalf = 16,
    .ankleHalf = 12,
    .soleY = 610,
    .footHalf = 16,
    .shortHemY = 462,
    .longHemY = 560,
    .slipHemY = 440,
};

// Taken from the figure's definition in core, so the face drawn here and the one described there
// cannot drift apart.
constexpr gf::FaceTransform kManFace = pf::faceOf(pf::Figure::Man).transform;
constexpr gf::FaceTransform kChildFace = pf::faceOf(pf::Figure::Child).transform;

// A partner frame: its figure, and how its units lie on the figure's body pixels
// (pixels = origin + scale * units).
struct PartnerFrame {
    const char* name;
    pf::Figure figure;
    const Body* body;
    gf::FaceTransform face;
    double scale;
    Pt origin;
    // In pixels, not units, so a borrowed frame keeps its partner's outline width whatever its
    // scale.
    double line;  // outline width in picture pixels
};

// A borrowed frame: the girl's frame laid on a partner so that her anchor `girlAt` lies
// on his anchor `figureAt`, shrunk or grown by `scale`.
PartnerFrame borrowed(const char* name, pf::Figure figure, Pt girlAt, Pt figureAt, double scale,
                      double line) {
    // The origin solves figureAt = origin + scale * girlAt. With girlAt.x = 200, figureAt.x = 245
    // and scale 0.5 it is 245 - 100 = 145, and 145 + 0.5 * 200 gives 245 again.
    return {name,        figure,
            &girlBody(), gf::faceInBody(gf::kIphone5),
            scale,       {figureAt.x - scale * girlAt.x, figureAt.y - scale * girlAt.y},
            line};
}

// Built on the first call and not changed afterwards, so pointers to its entries stay good for the
// rest of the run. The entries keep the addresses of the bodies, which must live as long.
const std::vector<PartnerFrame>& table() {
    static const std::vector<PartnerFrame> frames = [] {
        const Body& g = girlBody();
        return std::vector<PartnerFrame>{
            {"woman",
             pf::Figure::Woman,
             &girlBody(),
             gf::faceInBody(gf::kIphone5),
             pf::kWomanScale,
             {0, 0},
             2.0},
            {"man", pf::Figure::Man, &kManBody, kManFace, 1, {0, 0}, 2.3},
            {"child", pf::Figure::Child, &kChildBody, kChildFace, 1, {0, 0}, 2.1},
            // What the man holds, the size of his hand.
            borrowed("man-hand", pf::Figure::Man, g.handR, kManBody.handR,
                     kManBody.handRadius / g.handRadius, 2.3),
            // What the child holds, and what hangs round the child's neck.
            borrowed("child-hand", pf::Figure::Child, g.handR, kChildBody.handR,
                     kChildBody.handRadius / g.handRadius, 2.1),
            borrowed("child-neck", pf::Figure::Child, {g.centreX, g.neckBaseY},
                     {kChildBody.centreX, kChildBody.neckBaseY}, kChildBody.neckHalf / g.neckHalf,
                     2.1),
        };
    }();
    return frames;
}

const PartnerFrame* entryOf(const std::string& name) {
    for (const PartnerFrame& f : table())
        if (name == f.name) return &f;
    return nullptr;
}

}  // namespace

std::vector<Frame> partnerFrames() {
    std::vector<Frame> frames;
    for (const PartnerFrame& f : table()) {
        // The layout is in figure pixels; dividing by the scale gives the size in the frame's own
        // units. A borrowed frame therefore spans the whole partner, measured in the girl's units,
        // and not just the hand or neck.
        const pf::FigureLayout layout = pf::layoutOf(f.figure);
        frames.push_back(
            {f.name, layout.width / f.scale, layout.height / f.scale, f.face, f.body, -1, f.scale});
    }
    return frames;
}

bool isPartnerFrame(const Frame& frame) {
    return entryOf(frame.name) != nullptr;
}

// "body" stands for the whole figure and is answered here; other keys are looked up among the
// figure's windows. An unknown frame or key gives nothing.
std::optional<Box> findPartnerSlot(const Frame& frame, const std::string& key) {
    const PartnerFrame* f = entryOf(frame.name);
    if (!f) return std::nullopt;
    const pf::FigureLayout layout = pf::layoutOf(f->figure);
    std::optional<pf::Window> w;
    if (key == "body") {
        w = pf::Window{0, 0, layout.width, layout.height};
    } else {
        w = pf::findWindow(f->figure, key);
    }
    if (!w) return std::nullopt;
    // Position loses the origin before the division, size is only divided. With origin 40 and
    // scale 0.5, a window at x = 100 and 30 wide becomes x = 120 and 60 wide.
    return Box{(w->x - f->origin.x) / f->scale, (w->y - f->origin.y) / f->scale,
               w->width / f->scale, w->height / f->scale};
}

double partnerFrameLine(const std::string& frameName) {
    const PartnerFrame* f = entryOf(frameName);
    return f ? f->line : 0;
}

const Body& manBody() {
    return kManBody;
}

const Body& childBody() {
    return kChildBody;
}

gf::FaceTransform manFace() {
    return kManFace;
}

gf::FaceTransform childFace() {
    return kChildFace;
}

std::optional<pf::Figure> figureOf(const Frame& frame) {
    const PartnerFrame* f = entryOf(frame.name);
    if (!f) return std::nullopt;
    return f->figure;
}

Pt figurePixel(const Frame& frame, Pt u) {
    const PartnerFrame* f = entryOf(frame.name);
    if (!f) return u;
    // With the numbers used for the slot, unit 120 goes back to 40 + 0.5 * 120 = 100. The portrait
    // relies on this to put each layer's corner where its window lies.
    return {f->origin.x + f->scale * u.x, f->origin.y + f->scale * u.y};
}

}  // namespace art
