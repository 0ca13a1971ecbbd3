/*
 * Averages the positions of a sprite's visible pixels, row by row, and keeps the result for
 * getCenter. Every visible pixel weighs the same, however faint.
 */
#include "native/CountCenter.h"

#include "engine/PixelProbe.h"

namespace native {

bool CountCenter::initWithSprite(engine::Sprite* sprite) {
    if (!sprite) return false;
    const engine::Size& size = sprite->getContentSize();
    // Set before the texture check, so a sprite without a texture still leaves the box centre
    // behind a false result.
    center_ = engine::Vec2(size.width / 2, size.height / 2);
    if (!sprite->getTexture()) return false;
    engine::Image picture = engine::pictureOf(*sprite);
    double sumX = 0, sumY = 0;
    size_t count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const uint32_t* row = picture.row(y);
        size_t rowCount = 0;
        double rowX = 0;
        for (int x = 0; x < picture.width(); ++x) {
            if ((row[x] >> 24) == 0) continue;
            // Half a pixel is added to reach the pixel's middle: a single visible pixel at column
            // 2 of the top row in a picture 10 high gives (2.5, 9.5).
            rowX += x + 0.5;
            ++rowCount;
        }
        sumX += rowX;
        // Rows run from the top; the sprite's y runs up.
        sumY += rowCount * (picture.height() - (y + 0.5));
        count += rowCount;
    }
    if (count > 0) center_ = engine::Vec2(sumX / count, sumY / count);
    return true;
}

}  // namespace native
