#pragma once
// What a node needs to draw itself. The software renderer implements it; the
// headless runner without pictures uses the null renderer.

#include "engine/BlendFunc.h"
#include "engine/Geometry.h"

namespace engine {

class Texture2D;

struct TexturedQuad {
    const Texture2D* texture = nullptr;
    Rect sourceRect;  // in texture pixels, rows counted from the top
    bool rotated = false;
    Size size;    // drawn size in node units, from (0,0) to (w,h)
    Vec2 offset;  // where the quad's bottom-left sits in node units
    bool flipX = false, flipY = false;
    BlendFunc blend;  // premultiplied "over" unless the node says otherwise
};

class Renderer {
  public:
    virtual ~Renderer() = default;
    // A solid rectangle from (0,0) to size in the node's space.
    virtual void fillRect(const Affine& transform, const Size& size, const Color3& color,
                          double alpha) = 0;
    virtual void drawQuad(const Affine& transform, const TexturedQuad& quad, const Color3& color,
                          double alpha) = 0;
    // Limits drawing to a node's box from (0,0) to size (its bounding box when the node
    // is turned) until the matching pop. Clips nest: each one narrows the last.
    virtual void pushClipRect(const Affine& transform, const Size& size) {}
    virtual void popClipRect() {}
};

class NullRenderer : public Renderer {
  public:
    void fillRect(const Affine&, const Size&, const Color3&, double) override {}
    void drawQuad(const Affine&, const TexturedQuad&, const Color3&, double) override {}
};

}  // namespace engine
