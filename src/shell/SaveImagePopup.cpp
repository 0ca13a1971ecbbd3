/*
 * Builds the popup that previews a picture with its watermark and saves it to the photo album. One
 * photo layer serves both ends: it is shown scaled down inside a container, and it is what the
 * save button writes to a file. The outcome comes back in a native message box, and closing that
 * box dismisses the popup after a short delay. The callbacks hold the frame only weakly, as it may
 * be gone by the time they run.
 */
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "native/Utils.h"
#include "shell/ConfigPopup.h"
#include "shell/PhotoWriter.h"
#include "shell/PopupLayout.h"

namespace config_popup {

namespace {

constexpr double kDismissDelay = 0.2;
constexpr int kPhotoZ = 10;

// The home screen's title picture, the photo's watermark; "" when the data has none.
std::string titlePicture() {
    const data::Value* home = database::images.find("home");
    if (!home || !home->isTable() || !home->table().has("title")) return "";
    const data::Value* title = home->table()["title"].find("image");
    return title && title->isText() ? title->text() : "";
}

// The picture with its watermark, at the frame's size: what the photo shows.
SpriteLayer* createPhotoLayer(engine::RenderTexture* texture, const engine::Size& size) {
    SpriteLayer* photo = SpriteLayer::create(size.width, size.height);
    if (texture) {
        if (engine::Texture2D* pixels = texture->getTexture()) pixels->setAntiAliasTexParameters();
        // The texture leaves any parent it still has before it joins the photo.
        texture->removeFromParent();
        texture->setPosition(size.width / 2, size.height / 2);
        photo->addChild(texture, 1);
    }
    const std::string title = titlePicture();
    SpriteLayer* watermark = title.empty() ? nullptr : SpriteLayer::create(PictureSource(title));
    // Without a title picture the photo is still shown and saved, only without the watermark.
    if (!watermark) {
        engine::logLine("save photo: no title picture for the watermark");
        return photo;
    }
    const engine::Size w = watermark->getContentSize();
    const double a = G::iOSValue(140, 45, 190);
    const double b = G::iOSValue(-57, -45, -50);
    watermark->setScale(0.5);
    // Half of the unscaled size is added, although the layer is drawn at half scale: a picture 200
    // wide with a at 140 is placed at x = 240.
    watermark->setPosition(a + w.width / 2, b + w.height / 2);
    photo->addChild(watermark, 2);
    return photo;
}

// The native message box with the outcome; once it is closed, the popup closes.
void tell(const char* title, const char* message, engine::WeakRef<SpriteLayer> frame,
          G::PopupDismiss dismiss) {
    native::Utils::sharedUtils()->messageBox(title, message, "Ok", [frame, dismiss] {
        // If the frame has gone while the box was open, nothing is scheduled and dismiss is not
        // called.
        if (SpriteLayer* shown = frame.get()) {
            shown->scheduleOnce(
                [dismiss] {
                    if (dismiss) dismiss();
                },
                kDismissDelay);
        }
    });
}

void tellNotSaved(engine::WeakRef<SpriteLayer> frame, G::PopupDismiss dismiss) {
    tell("Photo Not Saved", "Sorry, your photo could not be saved.", frame, std::move(dismiss));
}

void save(SpriteLayer* photo, engine::WeakRef<SpriteLayer> frame, G::PopupDismiss dismiss) {
    std::optional<std::string> path = G::saveImageFile(photo, kPhotoFile);
    // With no file written, the album is not asked at all.
    if (!path) {
        tellNotSaved(frame, dismiss);
        return;
    }
    native::Utils::sharedUtils()->saveToPhotosAlbum(
        *path, [frame, dismiss](const std::string& event) {
            // Any event but this one name counts as a failure.
            if (event == "saveToPhotosAlbumSuccess")
                tell("Photo Saved!", "Your image was saved to your Camera Roll!", frame, dismiss);
            else
                tellNotSaved(frame, dismiss);
        });
}

}  // namespace

SpriteLayer* createSaveImage(engine::RenderTexture* texture, G::PopupDismiss closeCallback) {
    SpriteLayer* frame = createFrame();
    const engine::Size size = frame->getContentSize();

    SpriteLayer* photo = createPhotoLayer(texture, size);
    SpriteLayer* container = SpriteLayer::create(size.width, size.height);
    photo->setPosition(size.width / 2, size.height / 2);
    container->addChild(photo);
    // The scale sits on the container, so the photo layer keeps its own full size for saving. The
    // middle value turns a width of 640 into 477.
    container->setScale(G::iOSValue(0.80, 477.0 / 640.0, 0.80));
    container->setPosition(size.width / 2, size.height / 2 + 20.5);
    frame->addChild(container, kPhotoZ);

    // The save button captures the photo as a plain pointer: the photo hangs in the frame through
    // the container, as the button does.
    engine::WeakRef<SpriteLayer> frameHandle(frame);
    frame->layout({
        pictureEntry(SpriteLayer::kClass,
                     G::iOSValue<std::string>("menu/share/i4.png", "menu/share/i5.png",
                                              "menu/share/ipad.png"),
                     G::iOSValue(24, 53, 31), G::iOSValue(23, 83, 21), 1, 0, -1),
        buttonEntry("menu/share/save.png", G::iOSValue(457, 415, 550), G::iOSValue(41, 100, 60), 2,
                    0, 1, kClickSound,
                    [photo, frameHandle, closeCallback](ButtonLayer*) {
                        save(photo, frameHandle, closeCallback);
                    }),
        buttonEntry("menu/share/close.png", G::iOSValue(3, 23, 6), G::iOSValue(905, 1014, 960), 2,
                    0, 1, kCloseSound,
                    [closeCallback](ButtonLayer*) {
                        if (closeCallback) closeCallback();
                    }),
    });
    return frame;
}

}  // namespace config_popup
