#include "core/DeviceClass.h"
#include "core/DevicePickers.h"
#include "core/Log.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "kit/ItemColumn.h"
#include "shell/ConfigPopup.h"
#include "shell/MoreGamesData.h"
#include "shell/PopupLayout.h"
#include "shell/WebLink.h"

namespace config_popup {

namespace {

constexpr int kBackgroundTag = 1;
constexpr int kCloseTag = 2;
constexpr double kOpenDelay = 0.2;
constexpr const char* kIconShadow = "moregames/6.png";
constexpr const char* kIconFrame = "moregames/7.png";

// The values that differ between a portrait and a landscape frame.
struct MoreGamesLayout {
    std::string artFolder;
    engine::Vec2 background;
    engine::Vec2 close;
    engine::Size list;
    engine::Vec2 listOffset;  // of the list's centre from the background's centre
    double comingSoonFontSize;
};

MoreGamesLayout layoutFor(bool landscape) {
    if (landscape) {
        return {studioPath("moregames/%s/landscape/"),
                {G::iOSValue<double>(126, 169.5, 115), G::iOSValue<double>(80, 80, 115)},
                {G::iOSValue<double>(95, 138.5, 92), G::iOSValue<double>(510, 510, 613)},
                {G::iOSValue<double>(639, 719, 717), G::iOSValue<double>(430, 430, 500)},
                {0, 0},
                G::iOSValue2<double>(70, 90)};
    }
    return {studioPath("moregames/%s/"),
            {G::iOSValue<double>(0, 0, 55), G::iOSValue<double>(92, 188, 125)},
            {G::iOSValue<double>(4, 9, 45), G::iOSValue<double>(789, 878, 815)},
            {G::iOSValue<double>(625, 622, 728), 670},
            {-17, -10},
            G::iOSValue2<double>(70, 80)};
}

// A child placed by its bottom-left corner.
void placeAtCorner(engine::Node* node, double x, double y) {
    node->setAnchorPoint({0, 0});
    node->setPosition(x, y);
}

// The get button's click: ping the app's click address, then open its store link.
void getApp(ButtonLayer* button, int index, const native::Json& app) {
    cclog("button %d clicked", index);
    if (std::optional<std::string> ping = app.stringAt("click_callback")) shell::pingWebLink(*ping);
    if (std::optional<std::string> url = app.stringAt("url")) {
        button->scheduleOnce([link = *url] { shell::openWebLink(link); }, kOpenDelay);
    }
}

// One row of the list: the entry picture, the app's icon in its frame, its name and
// the get button. Null when the app's icon cannot be shown.
SpriteLayer* createCell(const MoreGamesLayout& layout, int index, const native::Json& app,
                        engine::WeakRef<ButtonLayer>& getButton) {
    std::optional<std::string> iconFile = app.stringAt("icon_file");
    engine::Node* icon = iconFile ? PictureSource(*iconFile).make() : nullptr;
    if (!icon) return nullptr;

    SpriteLayer* cell = SpriteLayer::create(PictureSource(layout.artFolder + "ipad/entry.png"));
    const engine::Size entry = cell->getContentSize();
    cell->setContentSize({entry.width + 100, entry.height});

    const engine::Size iconSize = icon->getContentSize();
    const double iconX = 9;
    const double iconY = entry.height / 2 - iconSize.height / 2 + 3;
    placeAtCorner(icon, iconX, iconY);
    cell->addChild(icon);
    const engine::Vec2 iconCentre(iconX + iconSize.width / 2, iconY + iconSize.height / 2);
    for (const char* picture : {kIconShadow, kIconFrame}) {
        if (engine::Node* made = PictureSource(picture).make()) {
            made->setPosition(iconCentre);
            cell->addChild(made);
        }
    }

    engine::Label* name = engine::Label::createWithSystemFont(
        app.stringAt("name").value_or(""), "Helvetica", 26,
        engine::Size(entry.width - iconSize.width - 60, 78), engine::TextHAlignment::Left,
        engine::TextVAlignment::Top);
    name->setColor({0, 0, 0});
    name->setScale(0.8);
    placeAtCorner(name, iconX + iconSize.width + G::iOSValue<double>(60, 65, 65),
                  iconY + iconSize.height - 78 - 30 + G::iOSValue<double>(0, 5, 5));
    cell->addChild(name);

    ButtonLayer* get = ButtonLayer::create(PictureSource(layout.artFolder + "ipad/free.png"));
    get->touchSound = kClickSound;
    placeAtCorner(get, entry.width - get->getContentSize().width + 110, 45);
    // The app's record is copied: the button may outlive this opening's view of the feed.
    get->clickHandler = [index, app](ButtonLayer* sender) { getApp(sender, index, app); };
    cell->addChild(get);
    getButton = get;
    return cell;
}

void addComingSoon(SpriteLayer* background, double fontSize) {
    engine::Label* label =
        engine::Label::createWithSystemFont("Coming Soon...", "Helvetica-Bold", fontSize);
    label->setColor({255, 255, 255});
    const engine::Size size = background->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    background->addChild(label);
}

}  // namespace

SpriteLayer* createMoreGames(G::PopupDismiss closeCallback, MoreGamesData* moreGamesData) {
    SpriteLayer* frame = createFrame();
    const MoreGamesLayout layout = layoutFor(G::isOrientationLandscape);

    LayoutEntry background =
        pictureEntry(SpriteLayer::kClass, layout.artFolder + "ipad/bg.png",
                     layout.background.x - 20, layout.background.y, 1, kBackgroundTag, 1);
    background.scale = 0.9;
    frame->layout({
        background,
        buttonEntry("moregames/close.png", layout.close.x, layout.close.y, 2, kCloseTag, 10,
                    kCloseSound,
                    [closeCallback](ButtonLayer*) {
                        if (closeCallback) closeCallback();
                    }),
    });
    auto* shownBackground = dynamic_cast<SpriteLayer*>(frame->getChildByTag(kBackgroundTag));
    if (!shownBackground) {
        engine::logLine("More Games: the background did not load");
        return frame;
    }

    // Apps whose icon is not on disk have nothing to show and are left out.
    const native::Json* data = moreGamesData ? moreGamesData->getData() : nullptr;
    const native::Json* appsValue = data ? data->find("apps") : nullptr;
    const native::Json::Array* apps = appsValue ? appsValue->asArray() : nullptr;
    std::vector<std::pair<int, const native::Json*>> shown;
    for (size_t i = 0; apps && i < apps->size(); ++i) {
        if ((*apps)[i].stringAt("icon_file"))
            shown.emplace_back(static_cast<int>(i) + 1, &(*apps)[i]);
    }
    // From the last app to the first, so that the first stands at the top.
    std::vector<std::pair<SpriteLayer*, engine::WeakRef<ButtonLayer>>> cells;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        engine::WeakRef<ButtonLayer> getButton;
        if (SpriteLayer* cell = createCell(layout, it->first, *it->second, getButton)) {
            cell->setTag(it->first);
            cells.emplace_back(cell, getButton);
        }
    }
    if (cells.empty()) {
        addComingSoon(shownBackground, layout.comingSoonFontSize);
        return frame;
    }

    shell::ItemColumn list = shell::createItemColumn({layout.list.width, layout.list.height, 10, 30,
                                                      /*noScaleOnClick=*/true,
                                                      /*noSoundOnClick=*/true});
    for (auto& [cell, button] : cells) {
        // A tap on the row presses its get button when it hits it; elsewhere nothing.
        // (A copy of the binding: clang 14 does not let a lambda capture a binding.)
        auto getButton = button;
        list.addSubLayer(cell, cell->getTag(), [getButton](Layer*, double x, double y) {
            ButtonLayer* get = getButton.get();
            if (!get) return;
            get->setTouchEnabled(true);
            if (!get->touchHit(x, y)) return;
            get->onTouchBegan(x, y);
            get->onTouchEnded(x, y);
        });
    }
    const engine::Size size = shownBackground->getContentSize();
    list.layer->setPosition(size.width / 2 + layout.listOffset.x,
                            size.height / 2 + layout.listOffset.y);
    shownBackground->addChild(list.layer);
    shownBackground->addToTouchResponders(list.layer);
    return frame;
}

}  // namespace config_popup
