// The native utility object apart from HTTP: alerts and message boxes answered by the
// host, press dimming, the photo album, files and URLs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "native/NativeHost.h"
#include "native/Utils.h"

namespace {

namespace fs = std::filesystem;
using native::AlertAnswer;
using native::Utils;

class UtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::instance().reset();
        native::resetAll();
        Utils::reset();
        std::string pattern = (fs::temp_directory_path() / "makeover-utils-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        engine::FileUtils& files = engine::FileUtils::instance();
        files.reset();
        files.setResourceRoot(dir.string());
        files.setWritablePath((dir / "writable").string());
        fs::create_directories(dir / "writable");
    }
    void TearDown() override {
        engine::Director::instance().reset();
        native::resetAll();
        Utils::reset();
        engine::FileUtils::instance().reset();
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(UtilsTest, TwoButtonAlertAnswersYesOrCancel) {
    struct Case {
        AlertAnswer answer;
        const char* event;
    };
    for (const Case& c :
         {Case{AlertAnswer::Yes, "alertViewYes"}, Case{AlertAnswer::Cancel, "alertViewCancel"}}) {
        std::string event;
        engine::Ref* sender = nullptr;
        Utils::sharedUtils()->startAlertView("Quit", "Really?", "Yes", "Cancel",
                                             [&](const std::string& e, engine::Ref* s) {
                                                 event = e;
                                                 sender = s;
                                             });
        ASSERT_EQ(native::Alerts::instance().open().size(), 1u);
        EXPECT_EQ(native::Alerts::instance().open()[0].buttons,
                  (std::vector<std::string>{"Cancel", "Yes"}));
        EXPECT_TRUE(native::Alerts::instance().answer(c.answer));
        EXPECT_EQ(event, c.event);
        EXPECT_EQ(sender, Utils::sharedUtils());
    }
}

TEST_F(UtilsTest, MessageBoxCallsBackWhenClosed) {
    int closed = 0;
    Utils::sharedUtils()->messageBox("More Games", "Coming Soon...", "OK", [&closed] { ++closed; });
    EXPECT_EQ(native::Alerts::instance().open()[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(native::Alerts::instance().answer(AlertAnswer::Ok));
    EXPECT_EQ(closed, 1);
}

TEST_F(UtilsTest, AnAlertCallbackThatThrowsIsCaught) {
    Utils::sharedUtils()->messageBox("t", "m", "OK", [] { throw std::runtime_error("boom"); });
    EXPECT_TRUE(native::Alerts::instance().answer(AlertAnswer::Ok));
}

TEST_F(UtilsTest, DimmingDarkensTheNodeAndItsPicturesOnceAndRestoresThem) {
    engine::RefPtr<engine::Node> button(engine::Node::create());
    engine::Node* picture = engine::Node::create();
    picture->setColor({200, 100, 50});
    button->addChild(picture);
    Utils* utils = Utils::sharedUtils();
    utils->setColorDim(button.get(), true);
    const engine::Color3 dimmed = picture->getColor();
    EXPECT_LT(dimmed.r, 200);
    EXPECT_LT(button->getColor().r, 255);
    utils->setColorDim(button.get(), true);  // a second press does not darken more
    EXPECT_EQ(picture->getColor(), dimmed);
    utils->setColorDim(button.get(), false);
    EXPECT_EQ(picture->getColor(), (engine::Color3{200, 100, 50}));
    EXPECT_EQ(button->getColor(), (engine::Color3{255, 255, 255}));
    utils->setColorDim(button.get(), false);  // undimming twice changes nothing
    EXPECT_EQ(button->getColor(), (engine::Color3{255, 255, 255}));
    utils->setColorDim(nullptr, true);
}

TEST_F(UtilsTest, SavingToThePhotoAlbumCopiesThePictureAndAnswersOnTheNextStep) {
    Utils::setAlbumFolder((dir / "album").string());
    const fs::path photo = dir / "writable" / "screenshot.jpg";
    std::ofstream(photo) << "jpeg";
    std::vector<std::string> events;
    auto record = [&events](const std::string& e) { events.push_back(e); };
    Utils::sharedUtils()->saveToPhotosAlbum(photo.string(), record);
    Utils::sharedUtils()->saveToPhotosAlbum(photo.string(), record);
    Utils::sharedUtils()->saveToPhotosAlbum((dir / "none.jpg").string(), record);
    EXPECT_TRUE(events.empty());
    engine::Director::instance().step();
    EXPECT_EQ(events,
              (std::vector<std::string>{"saveToPhotosAlbumSuccess", "saveToPhotosAlbumSuccess",
                                        "saveToPhotosAlbumFailed"}));
    EXPECT_TRUE(fs::exists(dir / "album" / "screenshot.jpg"));
    EXPECT_TRUE(fs::exists(dir / "album" / "screenshot-2.jpg"));  // no photo overwritten
    EXPECT_EQ(native::NativeSettings::instance().savedPhotos.size(), 2u);
}

TEST_F(UtilsTest, FilesFeedAddressAndOpenedUrls) {
    std::ofstream(dir / "app.csv") << "a,b";
    EXPECT_TRUE(Utils::isFileExist("app.csv"));
    EXPECT_TRUE(Utils::isFileExist((dir / "app.csv").string()));
    EXPECT_FALSE(Utils::isFileExist("assets.pak"));
    EXPECT_EQ(Utils::getFileData("app.csv")->getData(), "a,b");
    EXPECT_EQ(Utils::getFileData("missing.csv")->getData(), "");

    EXPECT_EQ(Utils::moreGamesURL(), "");
    native::NativeSettings::instance().feedUrl = "http://example.com/feed?id=1";
    EXPECT_EQ(Utils::moreGamesURL(), "http://example.com/feed?id=1");

    std::vector<std::string> opened;
    Utils::setUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    Utils::sharedUtils()->openURL("https://example.com/app");
    Utils::rateUsGP();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/app"});
    EXPECT_EQ(Utils::openedUrls(),
              (std::vector<std::string>{"https://example.com/app", "rateUsGP"}));
}

TEST_F(UtilsTest, PauseAndResumeTheGame) {
    Utils::pauseGame();
    EXPECT_TRUE(engine::Director::instance().isPaused());
    Utils::resumeGame();
    EXPECT_FALSE(engine::Director::instance().isPaused());
}

}  // namespace
