#include "shell/DesktopAdStub.h"

#include "core/Canvas.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace shell {

namespace {

// The running scene's root layer, when the scene has exactly one child.
engine::Node* rootLayer() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene || scene->getChildrenCount() != 1) return nullptr;
    return scene->getChildren().front();
}

}  // namespace

void DesktopAdStub::showBannerAd() {
    engine::Node* root = rootLayer();
    if (!root) return;
    if (engine::Node* banner = root->getChildByTag(kPlaceholderBannerTag)) {
        banner->setVisible(true);
        return;
    }
    const double height = G::iOSValue2(100, 90);
    auto* banner = engine::ColorLayer::create({255, 0, 0, 255}, G::canvasSize.width, height);
    banner->setIgnoreAnchorPointForPosition(true);
    // At the top, since the banner sits at the top (y 0 would be the bottom).
    banner->setPosition(0, G::isTopBanner ? G::canvasSize.height - height : 0);
    root->addChild(banner, kPlaceholderBannerZ, kPlaceholderBannerTag);
}

void DesktopAdStub::hideBannerAd() {
    engine::Node* root = rootLayer();
    if (!root) return;
    if (engine::Node* banner = root->getChildByTag(kPlaceholderBannerTag))
        banner->setVisible(false);
}

}  // namespace shell
