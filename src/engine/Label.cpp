/*
 * Renders text into a texture and draws that texture as one quad. The setters store their value
 * and call rebuild, which lays out the whole text again, so each change costs a full render;
 * setString and setColor skip it when nothing changes.
 */
#include "engine/Label.h"

#include <cmath>

#include "engine/Renderer.h"

namespace engine {

Label* Label::createWithSystemFont(const std::string& text, const std::string& font,
                                   double fontSize, const Size& box, TextHAlignment h,
                                   TextVAlignment v) {
    auto* label = new Label();
    label->font_ = FontFace::forName(font);
    label->text_ = text;
    label->fontSize_ = fontSize;
    label->style_.box = box;
    label->style_.hAlign = h;
    label->style_.vAlign = v;
    label->rebuild();
    return label;
}

void Label::rebuild() {
    // Rounded to whole pixels and kept at 1 or more: 12.5 gives 13, and 0.3 gives 1.
    style_.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_)));
    style_.color = getColor();
    // Without a font the label draws nothing but still takes up its box.
    if (!font_) {
        texture_.reset();
        setContentSize(style_.box);
        return;
    }
    Image image = renderText(text_, *font_, style_);
    // Read the size before the image is moved into the texture.
    setContentSize(Size(image.width(), image.height()));
    texture_ = Texture2D::create(std::move(image));
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    rebuild();
}

void Label::setFontSize(double size) {
    fontSize_ = size;
    rebuild();
}

void Label::setDimensions(const Size& box) {
    style_.box = box;
    rebuild();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
    style_.hAlign = h;
    rebuild();
}

void Label::setVerticalAlignment(TextVAlignment v) {
    style_.vAlign = v;
    rebuild();
}

void Label::setColor(const Color3& c) {
    // Stored first, because rebuild reads the colour back through getColor.
    Node::setColor(c);
    if (!(c == style_.color)) rebuild();
}

void Label::draw(Renderer& renderer, const Affine& transform, double alpha) {
    if (!texture_) return;
    TexturedQuad q;
    q.texture = texture_.get();
    Size s = texture_->getContentSize();
    q.sourceRect = Rect(0, 0, s.width, s.height);
    q.size = s;
    // The text was rendered in its colour already, so the quad is drawn with plain white to avoid
    // tinting it twice.
    renderer.drawQuad(transform, q, Color3{}, alpha * getOpacity() / 255.0);
}

int Label::alphaAt(const Vec2& local) const {
    if (!texture_) return -1;
    const Image& img = texture_->image();
    int x = static_cast<int>(std::floor(local.x));
    // Local y runs up and image rows run down: in a picture 20 high, y = 0.5 reads row 19.
    int y = img.height() - 1 - static_cast<int>(std::floor(local.y));
    if (!img.contains(x, y)) return -1;
    return img.alphaAt(x, y);
}

}  // namespace engine
