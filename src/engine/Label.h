#pragma once
// A text label: a font name, a size in points, a colour, an alignment and an optional
// box to wrap in. Its content size is the box, or the text's extent where the box is 0.
// Glyph pixels depend on the fonts installed; what is fixed is the layout rule.

#include <memory>
#include <string>

#include "engine/FontFace.h"
#include "engine/Node.h"
#include "engine/TextRaster.h"
#include "engine/Texture2D.h"

namespace engine {

class Label : public Node {
  public:
    static Label* createWithSystemFont(const std::string& text, const std::string& font,
                                       double fontSize, const Size& box = Size(),
                                       TextHAlignment h = TextHAlignment::Center,
                                       TextVAlignment v = TextVAlignment::Top);
    std::string className() const override { return "Label"; }
    std::string picturePath() const override { return "text:" + text_; }
    int alphaAt(const Vec2& local) const override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontSize(double size);
    double getFontSize() const { return fontSize_; }
    void setDimensions(const Size& box);
    void setHorizontalAlignment(TextHAlignment h);
    void setVerticalAlignment(TextVAlignment v);
    // The colour is the text's own (it is drawn in it, not tinted).
    void setColor(const Color3& c) override;
    void setTextColor(const Color3& c) { setColor(c); }

    void draw(Renderer& renderer, const Affine& transform, double alpha) override;

  private:
    Label() = default;
    void rebuild();

    std::shared_ptr<FontFace> font_;
    std::string text_;
    double fontSize_ = 12;
    TextStyle style_;
    RefPtr<Texture2D> texture_;
};

}  // namespace engine
