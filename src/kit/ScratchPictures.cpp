/*
 * Builds scratch layers and swaps their pictures. A new layer gets its mode and picture first,
 * then its set-up and reset, and last the enter and exit handlers that drop and reload the picture
 * as it leaves and rejoins the running scene. A later swap repeats the same order on an existing
 * layer, with the reset left to the caller.
 */
#include "kit/ScratchPictures.h"

#include "core/Log.h"
#include "engine/Sprite.h"
#include "layers/ScratchLayer.h"

namespace scratch_pictures {

namespace {

engine::Sprite* newScratchPicture(const std::string& path, int tag) {
    engine::Sprite* sprite = engine::Sprite::create(path);
    if (!sprite) cclog("++++++[scratch layer] tag %d: no picture %s ++++++", tag, path.c_str());
    return sprite;
}

}  // namespace

ScratchLayer* addScratchLayer(const std::string& scratchImage, bool isScratchOut,
                              engine::Sprite* brushSprite, engine::Node* parentLayer, double x,
                              double y, int z, int tag, ExitLog exitLog) {
    if (!parentLayer) {
        cclog("++++++[scratch layer] tag %d: no layer to add it to ++++++", tag);
        return nullptr;
    }
    ScratchLayer* layer = ScratchLayer::create();
    layer->scratchOut = isScratchOut;
    layer->scratchSprite = newScratchPicture(scratchImage, tag);
    layer->brushSprite = brushSprite;
    layer->setupScratch();
    layer->reset();
    // The size is read after setupScratch because it follows the picture. The caller gives a
    // corner but the layer is placed by its centre: a 200 x 100 picture at (10, 20) puts the layer
    // at (110, 70).
    const engine::Size& size = layer->getContentSize();
    layer->setPosition(x + size.width / 2, y + size.height / 2);

    // The paint lives in the render texture; only the picture is let go while away.
    engine::WeakRef<ScratchLayer> self(layer);
    // The layer stores this handler itself, so the handler holds it weakly; a counted reference
    // would form a cycle and keep the layer alive.
    layer->onExit = [self, scratchImage, exitLog] {
        ScratchLayer* scratch = self.get();
        if (!scratch) return;
        if (exitLog == ExitLog::Logged)
            cclog("cleanup the scratch layer (tag %d) on exit", scratch->getTag());
        scratch->properties().set<std::string>(kScratchImageBackup, scratchImage);
        scratch->scratchSprite.reset();
        scratch->onExit.classVersion();
    };
    layer->onEnter = [self, scratchImage] {
        ScratchLayer* scratch = self.get();
        if (!scratch) return;
        // Only the presence of the property is tested; the path comes from the capture. While the
        // picture is still held, nothing is loaded.
        if (!scratch->scratchSprite && scratch->properties().has(kScratchImageBackup))
            scratch->scratchSprite = newScratchPicture(scratchImage, scratch->getTag());
        scratch->onEnter.classVersion();
    };
    parentLayer->addChild(layer, z, tag);
    return layer;
}

void setScratchImage(ScratchLayer* layer, bool isScratchOut, const std::string& scratchImage,
                     bool needReset) {
    if (!layer) {
        cclog("++++++[scratch layer] no scratch layer for %s ++++++", scratchImage.c_str());
        return;
    }
    layer->scratchOut = isScratchOut;
    layer->scratchSprite.reset();
    layer->scratchSprite = newScratchPicture(scratchImage, layer->getTag());
    layer->setupScratch();
    if (needReset) layer->reset();
}

}  // namespace scratch_pictures
