// Random scenes drawn by the renderer and by a plain pixman reference kept here agree
// within one step per channel. The reference draws every picture straight through
// pixman: the transform built at the corner of the picture's box, the texture's filter,
// the edge clamped for a picture without a turn and clear past it for a turned one, a
// tint from a tinted copy of the whole rectangle, the opacity as a solid mask; no kept
// pictures, no paths of its own, no cut to the coloured part and no owed clear. The
// scenes mix frame sizes and scales, scales from 0.01 to 8 with flips, turns tiny and
// near a quarter, opacities, tints, additive and erasing blends, nested transforms,
// render textures, sheet frames (turned in the sheet, trimmed), pictures written
// between frames and far-off positions; each is drawn three times so that the kept
// pictures are made and then used.
//
// MAKEOVER_DIFFERENTIAL_SCENES sets how many scenes (300 by default; the preset
// "differential" runs 20000).

#include <gtest/gtest.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "PixelNoise.h"
#include "PixmanTransform.h"
#include "engine/CombinerMath.h"
#include "engine/Image.h"
#include "engine/RenderTexture.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

using namespace engine;

namespace {

// --- the reference ------------------------------------------------------------------

// The pixels whose centres lie inside the bounding box of (x0,y0)-(x1,y1) under t.
PixelRect centresInside(const Affine& t, double x0, double y0, double x1, double y1) {
    const Vec2 p[4] = {t.apply({x0, y0}), t.apply({x1, y0}), t.apply({x0, y1}), t.apply({x1, y1})};
    double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    auto pixel = [](double v) { return static_cast<int>(std::ceil(v - 0.5 - 1e-9)); };
    return {pixel(minX), pixel(minY), pixel(maxX), pixel(maxY)};
}

// Node space of a quad to texel space of its sheet rectangle (rows from the top).
Affine quadToTexels(const TexturedQuad& q) {
    const double w = q.sourceRect.size.width, h = q.sourceRect.size.height;
    const double kx = w / q.size.width, ky = h / q.size.height;
    // Picture space: y up from the rectangle's bottom-left, flips applied.
    const Affine picture = Affine::translate(q.flipX ? w : 0, q.flipY ? h : 0) *
                           Affine::scale(q.flipX ? -kx : kx, q.flipY ? -ky : ky) *
                           Affine::translate(-q.offset.x, -q.offset.y);
    // A rectangle turned in the sheet holds the picture's columns as rows.
    const Affine stored = q.rotated ? Affine{0, 1, 1, 0, 0, 0} : Affine{1, 0, 0, -1, 0, h};
    return Affine::translate(q.sourceRect.origin.x, q.sourceRect.origin.y) * stored * picture;
}

uint32_t tinted(uint32_t p, const Color3& c) {
    auto ch = [p](int shift, int m) {
        return ((((p >> shift) & 0xffu) * static_cast<uint32_t>(m) + 127) / 255) << shift;
    };
    return (p & 0xff000000u) | ch(16, c.r) | ch(8, c.g) | ch(0, c.b);
}

class Reference {
  public:
    Reference(Image& target, const Affine& view) : target_(target), view_(view) {}
    // The pictures the reference drew itself for render textures, by their texture.
    std::map<const Texture2D*, const Image*> ownPictures;
    // Whether a picture's transform was past pixman's fixed point (a picture turned and
    // shrunk so that its box's corner lies far from its texels): the reference cannot
    // draw the scene.
    bool pastFixedPoint = false;

    void visit(Node* node, const Affine& parent) {
        if (!node->isVisible()) return;
        const Affine t = parent * node->nodeToParentTransform();
        const std::vector<Node*> children = node->getChildrenInDrawOrder();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i], t);
        if (auto* rt = dynamic_cast<RenderTexture*>(node)) {
            Sprite* sprite = rt->getSprite();
            draw(t, sprite->quad(), rt->getColor(),
                 rt->getOpacity() / 255.0 * sprite->getOpacity() / 255.0);
        } else if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && sprite->getTexture()) {
            draw(t, sprite->quad(), sprite->getColor(), sprite->getOpacity() / 255.0);
        }
        for (; i < children.size(); ++i) visit(children[i], t);
    }

  private:
    void draw(const Affine& transform, const TexturedQuad& q, const Color3& color, double alpha) {
        auto own = ownPictures.find(q.texture);
        const Image& image = own != ownPictures.end() ? *own->second : q.texture->image();
        const Rect& sr = q.sourceRect;
        const double storedW = q.rotated ? sr.size.height : sr.size.width;
        const double storedH = q.rotated ? sr.size.width : sr.size.height;
        const PixelRect region = PixelRect{static_cast<int>(std::lround(sr.origin.x)),
                                           static_cast<int>(std::lround(sr.origin.y)),
                                           static_cast<int>(std::lround(sr.origin.x + storedW)),
                                           static_cast<int>(std::lround(sr.origin.y + storedH))}
                                     .intersect({0, 0, image.width(), image.height()});
        if (region.empty() || q.size.width <= 0 || q.size.height <= 0) return;
        const Affine dev = view_ * transform;
        const PixelRect whole = centresInside(
            dev, q.offset.x, q.offset.y, q.offset.x + q.size.width, q.offset.y + q.size.height);
        const PixelRect box = whole.intersect({0, 0, target_.width(), target_.height()});
        if (box.empty()) return;
        // Destination pixel to texel of the region, from the whole box's corner.
        const Affine toTexel = Affine::translate(-region.x0, -region.y0) * quadToTexels(q) *
                               dev.inverse() * Affine::translate(whole.x0, whole.y0);
        const bool axisAligned = std::fabs(toTexel.b) < 1e-9 && std::fabs(toTexel.c) < 1e-9;

        Image source(region.width(), region.height());
        const bool tint = !(color == Color3{});
        for (int y = 0; y < region.height(); ++y)
            for (int x = 0; x < region.width(); ++x) {
                const uint32_t p = image.pixel(region.x0 + x, region.y0 + y);
                source.setPixel(x, y, tint ? tinted(p, color) : p);
            }
        pixman_image_t* src = pixman_image_create_bits(
            PIXMAN_a8r8g8b8, source.width(), source.height(), source.data(), source.strideBytes());
        if (!fitsPixmanFixed(toTexel)) pastFixedPoint = true;
        const pixman_transform_t t = pixmanTransformOf(toTexel);
        pixman_image_set_transform(src, &t);
        pixman_image_set_filter(
            src, q.texture->isLinear() ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr,
            0);
        pixman_image_set_repeat(src, axisAligned ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
        alpha = std::clamp(alpha, 0.0, 1.0);
        pixman_color_t fade{0, 0, 0, static_cast<uint16_t>(alpha * 65535.0 + 0.5)};
        pixman_image_t* mask = alpha < 1 ? pixman_image_create_solid_fill(&fade) : nullptr;
        pixman_image_t* dst =
            pixman_image_create_bits(PIXMAN_a8r8g8b8, target_.width(), target_.height(),
                                     target_.data(), target_.strideBytes());
        pixman_op_t op = PIXMAN_OP_OVER;
        if (q.blend == BlendFunc::additive()) op = PIXMAN_OP_ADD;
        if (q.blend == kErase) op = PIXMAN_OP_OUT_REVERSE;
        pixman_image_composite32(op, src, mask, dst, box.x0 - whole.x0, box.y0 - whole.y0, 0, 0,
                                 box.x0, box.y0, box.width(), box.height());
        pixman_image_unref(dst);
        if (mask) pixman_image_unref(mask);
        pixman_image_unref(src);
    }

  public:
    static constexpr BlendFunc kErase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};

  private:
    Image& target_;
    Affine view_;
};

// --- the scenes ---------------------------------------------------------------------

// A scene: its tree, the render textures it draws into before each frame, and what
// it changes between frames.
struct RandomScene {
    std::string description;
    int width = 0, height = 0;
    double scale = 1;  // pixels per point
    uint32_t clearPixel = 0;
    RefPtr<Node> root;
    struct Drawn {
        RefPtr<RenderTexture> target;
        RefPtr<Node> content;
    };
    std::vector<Drawn> renderTextures;
    std::vector<RefPtr<Texture2D>> written;  // textures written before the last frame
};

// The scales of a node's ancestors, multiplied: the least and the most.
struct Outer {
    double least = 1, most = 1;
};

class SceneMaker {
  public:
    explicit SceneMaker(uint32_t seed) : rng_(seed), seed_(seed) {}

    RandomScene make() {
        RandomScene scene;
        const int size = pick(20);
        if (size == 0) {
            scene.width = 1536, scene.height = 2048, scene.scale = 2;
        } else if (size == 1) {
            scene.width = 640, scene.height = 1136;
        } else {
            scene.width = 16 + pick(240), scene.height = 16 + pick(240);
            scene.scale = pick(4) == 0 ? 2 : 1;
        }
        scene.clearPixel = pick(3) == 0 ? 0u : 0xff000000u | static_cast<uint32_t>(rng_());
        for (int i = 1 + pick(3); i > 0; --i) textures_.push_back(makeTexture());
        designW_ = scene.width / scene.scale, designH_ = scene.height / scene.scale;
        scene.root = Node::create();
        // A background over the whole frame now and then: the owed clear is left out.
        if (pick(4) == 0) {
            Texture2D* opaque = Texture2D::create(opaqueNoise(8 + pick(40), 8 + pick(40)));
            Sprite* back = Sprite::createWithTexture(opaque);
            back->setAnchorPoint({0, 0});
            back->setScale(designW_ / opaque->getPixelsWide(), designH_ / opaque->getPixelsHigh());
            scene.root->addChild(back, -10);
            note("background");
        }
        for (int i = 2 + pick(8); i > 0; --i) scene.root->addChild(makeNode(scene, 0), pick(5) - 2);
        for (int i = pick(3); i > 0 && !textures_.empty(); --i)
            scene.written.push_back(
                textures_[static_cast<size_t>(pick(static_cast<int>(textures_.size())))]);
        scene.description = "seed " + std::to_string(seed_) + ", " + std::to_string(scene.width) +
                            "x" + std::to_string(scene.height) + " at " +
                            std::to_string(scene.scale) + ":" + out_.str();
        return scene;
    }

  private:
    int pick(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }
    double uniform(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng_);
    }
    void note(const std::string& s) { out_ << ' ' << s << ';'; }

    Image opaqueNoise(int w, int h) {
        Image image = noisyPicture(w, h, static_cast<uint32_t>(rng_()));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.setPixel(x, y, image.pixel(x, y) | 0xff000000u);
        return image;
    }

    RefPtr<Texture2D> makeTexture() {
        const int w = 1 + pick(pick(4) == 0 ? 200 : 48), h = 1 + pick(pick(4) == 0 ? 200 : 48);
        Image image = pick(5) == 0 ? opaqueNoise(w, h) : noisyPicture(w, h, rng_());
        // A clear margin, as most of the game's art has.
        if (pick(2) == 0 && w > 6 && h > 6) {
            const int m = 1 + pick(std::min(w, h) / 3);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (x < m || y < m || x >= w - m || y >= h - m) image.setPixel(x, y, 0);
        }
        RefPtr<Texture2D> texture = Texture2D::create(std::move(image));
        if (pick(6) == 0) texture->setAliasTexParameters();
        return texture;
    }

    // A sprite of one of the textures: the whole picture, or a frame of it as a sheet
    // holds one (turned in the sheet, trimmed).
    Sprite* makeSprite() {
        Texture2D* texture =
            textures_[static_cast<size_t>(pick(static_cast<int>(textures_.size())))].get();
        const int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
        if (pick(3) != 0 || w < 4 || h < 4) return Sprite::createWithTexture(texture);
        const int x = pick(w / 2), y = pick(h / 2);
        const int fw = 1 + pick(w - x), fh = 1 + pick(h - y);
        const bool rotated = pick(3) == 0;
        // A turned frame lies on its side in the sheet: the picture is fh wide.
        const Size picture = rotated ? Size(fh, fw) : Size(fw, fh);
        const Size original(picture.width + pick(6), picture.height + pick(6));
        const Vec2 offset(pick(3) - 1, pick(3) - 1);
        note(rotated ? "turned frame" : "frame");
        return Sprite::createWithSpriteFrame(SpriteFrame::create(
            texture, Rect(x, y, picture.width, picture.height), rotated, offset, original));
    }

    double randomScale() {
        const double s = std::exp(uniform(std::log(0.01), std::log(8.0)));
        return pick(4) == 0 ? 1.0 : s;
    }

    double randomTurn() {
        switch (pick(8)) {
            case 0:
                return uniform(-0.5, 0.5);  // tiny
            case 1:
                return 90 + uniform(-0.2, 0.2);  // near a quarter
            case 2:
                return 90 * pick(4);
            case 3:
                return uniform(-180, 180);
            default:
                return 0;
        }
    }

    // Places a node, and gives it a scale that keeps the picture's own between 0.01 and
    // 16 (a picture shrunk further covers no pixel's worth of anything); returns the
    // scales its children stand under.
    Outer placeAndTurn(Node* node, int depth, Outer outer) {
        node->setPosition(uniform(-0.2, 1.2) * designW_, uniform(-0.2, 1.2) * designH_);
        if (depth > 0 && pick(2) == 0) node->setPosition(uniform(-50, 50), uniform(-50, 50));
        auto bounded = [&outer](double s) {
            return std::clamp(s, 0.01 / outer.least, 16 / outer.most);
        };
        const double ax = bounded(randomScale()), ay = pick(3) == 0 ? bounded(randomScale()) : ax;
        node->setScale(pick(5) == 0 ? -ax : ax, pick(7) == 0 ? -ay : ay);
        node->setRotation(randomTurn());
        node->setAnchorPoint({uniform(0, 1), uniform(0, 1)});
        return {outer.least * std::min(ax, ay), outer.most * std::max(ax, ay)};
    }

    void paint(Sprite* sprite) {
        if (pick(3) == 0) sprite->setOpacity(pick(4) == 0 ? pick(256) : 255 - pick(40));
        if (pick(4) == 0) sprite->setColor({pick(256), pick(256), pick(256)});
        const int blend = pick(8);
        if (blend == 0) sprite->setBlendFunc(BlendFunc::additive());
        if (blend == 1) sprite->setBlendFunc(Reference::kErase);
        if (pick(6) == 0) sprite->setFlippedX(true);
        if (pick(6) == 0) sprite->setFlippedY(true);
    }

    Node* makeNode(RandomScene& scene, int depth, Outer outer = {}) {
        const int kind = pick(10);
        Node* node;
        if (kind == 0 && depth < 2) {
            // A render texture with a small scene drawn into it before each frame.
            auto* rt = RenderTexture::create(8 + pick(120), 8 + pick(120));
            Node* content = Node::create();
            for (int i = 1 + pick(4); i > 0; --i) {
                Sprite* s = makeSprite();
                placeAndTurn(s, 1, {});
                s->setPosition(uniform(0, rt->getPixelsWide()), uniform(0, rt->getPixelsHigh()));
                paint(s);
                content->addChild(s, pick(3));
            }
            if (pick(3) == 0) rt->setOpacity(pick(256));
            if (pick(4) == 0) rt->getSprite()->setBlendFunc(BlendFunc::additive());
            scene.renderTextures.push_back({rt, content});
            note("render texture");
            node = rt;
        } else if (kind == 1 && depth < 3) {
            node = Node::create();  // a plain parent
        } else {
            Sprite* sprite = makeSprite();
            paint(sprite);
            node = sprite;
        }
        const Outer inner = placeAndTurn(node, depth, outer);
        if (depth < 3 && pick(3) == 0)
            for (int i = 1 + pick(3); i > 0; --i)
                node->addChild(makeNode(scene, depth + 1, inner), pick(5) - 2);
        if (depth == 0 && pick(8) == 0) {
            // Far off: a parent far from the origin, and the node brought back under it.
            Node* far = Node::create();
            const Vec2 at(uniform(-4e4, 4e4), uniform(-4e4, 4e4));
            far->setPosition(at);
            node->setPosition(node->getPosition() - at);
            far->addChild(node);
            note("under a far-off parent");
            return far;
        }
        return node;
    }

    std::mt19937 rng_;
    uint32_t seed_;
    double designW_ = 0, designH_ = 0;
    std::vector<RefPtr<Texture2D>> textures_;
    std::ostringstream out_;
};

// --- drawing both ways ----------------------------------------------------------------

void drawRenderTextures(RandomScene& scene, uint32_t frame) {
    for (RandomScene::Drawn& d : scene.renderTextures) {
        // Its content moves a little each frame, so the texture is written anew.
        d.content->setPosition(frame * 0.37, -(frame * 0.61));
        d.target->beginWithClear(0, 0, 0, 0);
        d.target->drawNode(d.content.get());
        d.target->end();
    }
}

void referenceRenderTextures(const RandomScene& scene, std::vector<Image>& pictures,
                             Reference& frame) {
    pictures.clear();
    pictures.reserve(scene.renderTextures.size());
    for (const RandomScene::Drawn& d : scene.renderTextures) {
        pictures.emplace_back(d.target->getPixelsWide(), d.target->getPixelsHigh());
        Reference inside(pictures.back(), SoftwareRenderer::flipView(pictures.back().height()));
        inside.ownPictures = frame.ownPictures;
        inside.visit(d.content.get(), Affine::identity());
        frame.ownPictures[d.target->getTexture()] = &pictures.back();
        frame.pastFixedPoint = frame.pastFixedPoint || inside.pastFixedPoint;
    }
}

void writeSome(Texture2D& texture, uint32_t seed) {
    Image& pixels = texture.mutableImage();
    std::mt19937 rng(seed);
    for (int k = 0; k < 1 + pixels.width() * pixels.height() / 4; ++k)
        pixels.setPixel(
            static_cast<int>(rng() % static_cast<uint32_t>(pixels.width())),
            static_cast<int>(rng() % static_cast<uint32_t>(pixels.height())),
            premultipliedPixel(static_cast<int>(rng() % 256), static_cast<int>(rng() % 256),
                               static_cast<int>(rng() % 256), static_cast<int>(rng() % 256)));
}

// The first pixel whose channels differ by more than one step, as a message.
std::string firstDifference(const Image& ours, const Image& theirs) {
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const uint32_t a = ours.pixel(x, y), b = theirs.pixel(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                const int ca = static_cast<int>(a >> shift & 0xff);
                const int cb = static_cast<int>(b >> shift & 0xff);
                if (std::abs(ca - cb) > 1) {
                    std::ostringstream out;
                    out << "pixel " << x << "," << y << " is " << std::hex << a
                        << ", the reference gives " << b;
                    return out.str();
                }
            }
        }
    return {};
}

int scenesToDraw() {
    const char* set = std::getenv("MAKEOVER_DIFFERENTIAL_SCENES");
    return set && std::atoi(set) > 0 ? std::atoi(set) : 300;
}

class DifferentialDraw : public EngineTest {};

TEST_F(DifferentialDraw, RandomScenesMatchThePlainPixmanReference) {
    const int scenes = scenesToDraw();
    int failures = 0, leftOut = 0;
    for (int i = 0; i < scenes && failures < 5; ++i) {
        const uint32_t seed = 9000u + static_cast<uint32_t>(i);
        {
            RandomScene scene = SceneMaker(seed).make();
            const Affine view = SoftwareRenderer::flipView(scene.height, scene.scale);
            for (uint32_t frame = 0; frame < 3; ++frame) {
                if (frame == 2)
                    for (const RefPtr<Texture2D>& t : scene.written) writeSome(*t, seed + frame);
                drawRenderTextures(scene, frame);
                Image ours = Image::uninitialized(scene.width, scene.height);
                {
                    SoftwareRenderer renderer(ours, view);
                    renderer.clearUnlessCovered(scene.clearPixel);
                    scene.root->visit(renderer, Affine::identity(), 1.0);
                    renderer.target();  // the owed clear, if nothing was drawn
                }
                Image theirs(scene.width, scene.height);
                theirs.fill(scene.clearPixel);
                Reference reference(theirs, view);
                std::vector<Image> pictures;
                referenceRenderTextures(scene, pictures, reference);
                reference.visit(scene.root.get(), Affine::identity());
                if (reference.pastFixedPoint) {
                    ++leftOut;
                    break;
                }
                const std::string difference = firstDifference(ours, theirs);
                if (!difference.empty()) {
                    ADD_FAILURE() << scene.description << " frame " << frame << ": " << difference;
                    ++failures;
                    break;
                }
            }
        }
        G::resetWorld();  // the kept pictures and the textures of one scene go with it
    }
    RecordProperty("scenes_the_reference_cannot_draw", leftOut);
}

}  // namespace
