// The rate-us, save-photo and More Games popups as the presenter shows them.

#include "PopupFixture.h"
#include "core/Database.h"
#include "engine/JpegCodec.h"
#include "engine/Label.h"
#include "engine/WholeFile.h"
#include "kit/ItemColumn.h"
#include "layers/ButtonLayer.h"
#include "shell/ConfigPopup.h"
#include "shell/Popup.h"

namespace {

// Fixture for the popup tests. The pictures are written under the paths the popups load, so a test
// can find a part with byPicture(), tap its centre and move simulated time on with advance().
class PopupsTest : public PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        writeMoreGamesArt();
        writePicture("menu/rateus/OMU/bg.png", 560, 700);
        writePicture("menu/rateus/OMU/close.png", 70, 70);
        writePicture("menu/rateus/OMU/rate.png", 280, 100);
        // The device frame is plain blue, so a test on the saved photo can tell by colour whether
        // the frame got into it.
        writePicture("menu/share/i4.png", 592, 900, 0, 0, 255);
        writePicture("menu/share/save.png", 150, 80);
        writePicture("menu/share/close.png", 60, 50);
    }
    // Shows a popup built by `create` on the root and moves past its opening, so that taps land on
    // parts at rest. A failed assertion here returns from show() alone; the calling test goes on
    // to its next line.
    void show(const G::PopupCreate& create) {
        G::showPopup(create, root, false);
        advance(0.3);  // past the opening bounce
        ASSERT_NE(popup(), nullptr);
    }
    // The callback counts and does nothing else: it never takes the popup down. Tests that use it
    // read `dismissed` to see that the popup asked to close. It holds `this`, so it must not
    // outlive the fixture.
    G::PopupDismiss dismissCounter() {
        return [this] { ++dismissed; };
    }
    // The first descendant (depth first) that passes the test.
    template <class Test>
    static engine::Node* findNode(engine::Node* node, Test test) {
        // The start node is tested before its children, so a search can return the very node it
        // began at. cell() depends on this.
        if (test(node)) return node;
        for (engine::Node* child : node->getChildren())
            if (engine::Node* found = findNode(child, test)) return found;
        // No match gives null. Tests use that both ways: to require that a part is there and to
        // prove that a row is missing.
        return nullptr;
    }
    static engine::Node* byPicture(engine::Node* from, const std::string& path) {
        return findNode(from, [&](engine::Node* n) {
            // Nodes of other types, and sprite layers that hold no sprite yet, are passed over.
            // The path must match in full.
            auto* sprite = dynamic_cast<SpriteLayer*>(n);
            return sprite && sprite->getSprite() && sprite->getSprite()->picturePath() == path;
        });
    }
    int dismissed = 0;
};

// A button lies under the popup and is registered for touches before it opens. A tap exactly on it
// must neither click it nor dismiss the popup, so the shade swallows the touch without treating it
// as a close.
TEST_F(PopupsTest, TheDarkFrameTakesEveryTouch) {
    bool underneathClicked = false;
    ButtonLayer* underneath = ButtonLayer::create("moregames/close.png");
    underneath->setPosition(30, 30);
    underneath->clickHandler = [&](ButtonLayer*) { underneathClicked = true; };
    root->addChild(underneath);
    root->addToTouchResponders(underneath);
    show([this](G::PopupDismiss) { return config_popup::createRateUs(dismissCounter()); });
    tap({30, 30});
    // Well past the 0.2 s press bounce, so a click that got through would have been counted by
    // now.
    advance(0.5);
    EXPECT_FALSE(underneathClicked);
    EXPECT_EQ(dismissed, 0);
    engine::Node* shade =
        findNode(popup(), [](engine::Node* n) { return n->className() == "LayerColor"; });
    ASSERT_NE(shade, nullptr);
    // 153 of 255 is 60 % black, which leaves 1 - 153/255 = 40 % of the screen showing through.
    EXPECT_EQ(shade->getOpacity(), 153);
    EXPECT_EQ(shade->getContentSize(), engine::Size(kWidth, kHeight));
}

// One platform setup and the complete list of addresses that tapping the rate button should open.
// An empty list means that nothing may be opened.
struct RateCase {
    const char* name;
    bool android;
    std::string appStoreId;
    std::vector<std::string> opened;
};

// A failing case names itself in the test output.
void PrintTo(const RateCase& c, std::ostream* out) {
    *out << c.name;
}

class RateUsTest : public PopupsTest, public testing::WithParamInterface<RateCase> {};

TEST_P(RateUsTest, RatesAfterAMomentAndStaysOpen) {
    // The platform globals are set before the popup is built, so the case's values hold both while
    // it is created and when the delayed rating runs.
    G::isAndroid = GetParam().android;
    G::AppStoreID = GetParam().appStoreId;
    show([this](G::PopupDismiss) { return config_popup::createRateUs(dismissCounter()); });
    engine::Node* rate = byPicture(popup(), "menu/rateus/OMU/rate.png");
    ASSERT_NE(rate, nullptr);
    tap(centreOf(rate));
    // The click comes at the end of the 0.2 s press bounce, the rating 0.2 s after it.
    advance(0.35);
    EXPECT_TRUE(native::Utils::openedUrls().empty()) << "rating waits 0.2 s after the click";
    // Now 0.45 s after the tap: the first check at 0.35 s fell between the click at 0.2 s and the
    // rating at 0.4 s, and this one falls just after the rating.
    advance(0.1);
    EXPECT_EQ(native::Utils::openedUrls(), GetParam().opened);
    EXPECT_NE(popup(), nullptr);
    EXPECT_EQ(dismissed, 0);

    // Rating left the popup open, so its close button must still work, and must report exactly one
    // dismissal.
    tap(centreOf(byPicture(popup(), "menu/rateus/OMU/close.png")));
    advance(0.5);
    EXPECT_EQ(dismissed, 1);
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores. The last case has no store id on iOS and expects the tap to open nothing.
INSTANTIATE_TEST_SUITE_P(
    Platforms, RateUsTest,
    testing::Values(RateCase{"ios",
                             false,
                             "123456789",
                             {"itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/"
                              "viewContentsUserReviews?type=Purple+Software&id=123456789"}},
                    RateCase{"android", true, "123456789", {"rateUsGP"}},
                    RateCase{"ios_without_store_id", false, "", {}}),
    [](const testing::TestParamInfo<RateCase>& info) { return info.param.name; });

// Fixture for saving a photo. The three sources have a pure colour each: the scene is red, the
// watermark green and the device frame blue. One pixel of the saved file therefore tells which
// source was drawn there.
class SavePhotoTest : public PopupsTest {
  protected:
    void SetUp() override {
        PopupsTest::SetUp();
        native::Utils::setAlbumFolder((dir / "album").string());
        writePicture("images/home/title/1.png", 560, 260, 0, 255, 0);
        // The image table is global, so it is replaced by one that holds just the watermark's
        // entry.
        database::images = data::Table("images");
        database::images.child("home").child("title").set("image", "images/home/title/1.png");
        picture =
            engine::RenderTexture::create(static_cast<int>(kWidth), static_cast<int>(kHeight));
        picture->clear(1, 0, 0, 1);  // the scene's picture: all red
    }
    // Empties the global table again, so that the watermark entry does not reach tests that run
    // later in the same process.
    void TearDown() override {
        database::images = data::Table("images");
        PopupsTest::TearDown();
    }
    // Unlike dismissCounter(), this callback also passes the dismissal on, so the popup really
    // goes away and a test can check that popup() becomes null.
    void showSavePopup() {
        show([this](G::PopupDismiss dismiss) {
            return config_popup::createSaveImage(picture, [this, dismiss] {
                ++dismissed;
                dismiss();
            });
        });
    }
    // Taps the save button and waits out its press bounce, at whose end it clicks.
    void pressSave() {
        tap(centreOf(byPicture(popup(), "menu/share/save.png")));
        advance(0.25);
    }
    // The name is fixed, so a second save goes to the same file as the first.
    std::filesystem::path photoPath() const { return dir / "writable" / "screenshot.jpg"; }
    engine::RenderTexture* picture = nullptr;
};

TEST_F(SavePhotoTest, SavesThePictureWithItsWatermarkThenClosesAfterTheMessage) {
    showSavePopup();
    pressSave();
    // The file is there as soon as the click has run, before the steps in which the album answers.
    ASSERT_TRUE(std::filesystem::is_regular_file(photoPath()));
    std::ifstream in(photoPath(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::optional<engine::Image> photo = engine::decodeJpeg(bytes);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width(), 640);
    EXPECT_EQ(photo->height(), 960);
    // The watermark (half size, centred at (140 + 280, -57 + 130) from the foot) is green;
    // elsewhere the picture is red; the blue device frame is not in the photo.
    const engine::Color4 mark = photo->colorAt(420, 960 - 73);
    // JPEG is lossy, so the colours are checked against wide limits instead of exact values. Rows
    // count from the top: 73 above the foot of a 960 high photo is row 887.
    EXPECT_GT(mark.g, 200);
    EXPECT_LT(mark.r, 60);
    const engine::Color4 plain = photo->colorAt(320, 400);
    EXPECT_GT(plain.r, 200);
    EXPECT_LT(plain.b, 60);

    steps(2);  // the album answers on the next step
    ASSERT_EQ(native::Alerts::instance().open().size(), 1u);
    const native::Alert& box = native::Alerts::instance().open().front();
    EXPECT_EQ(box.title, "Photo Saved!");
    EXPECT_EQ(box.message, "Your image was saved to your Camera Roll!");
    EXPECT_EQ(box.buttons, std::vector<std::string>{"Ok"});
    // The popup waits for the player's answer. After it, the dismissal is still outstanding at
    // 0.15 s and has come by 0.25 s; another 0.2 s lets the popup leave the screen.
    EXPECT_EQ(dismissed, 0);
    native::Alerts::instance().answer(native::AlertAnswer::Ok);
    advance(0.15);
    EXPECT_EQ(dismissed, 0);
    advance(0.1);
    EXPECT_EQ(dismissed, 1);
    advance(0.2);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(native::NativeSettings::instance().savedPhotos.size(), 1u);
}

// The first message box is left unanswered, because an answer would close the popup before the
// second save. Removing the file in between proves that the second press writes it anew, not that
// the old one was still lying there.
TEST_F(SavePhotoTest, SavingTwiceWritesAndHandsOverTheFileAgain) {
    showSavePopup();
    pressSave();
    steps(2);
    advance(1.1);  // the save button takes touches again
    std::filesystem::remove(photoPath());
    pressSave();
    steps(2);
    EXPECT_TRUE(std::filesystem::is_regular_file(photoPath()));
    EXPECT_EQ(native::NativeSettings::instance().savedPhotos.size(), 2u);
}

// A photo that cannot be saved says so in the message box, and the popup closes after
// it as after a saved one; no part of a photo is left behind, and the photos saved
// before stay as they were. Full and read-only folders are made by the file layer's
// fault seam (the tests run as root, whom a read-only mode does not stop).
struct PhotoCase {
    const char* name;
    // Sets up the case. It may redirect `album` or `writable`, and the test uses the changed paths
    // afterwards to configure the album and to read the results. As a plain function pointer it
    // takes lambdas without captures.
    void (*prepare)(const std::filesystem::path& dir, std::filesystem::path& album,
                    std::filesystem::path& writable);
    bool saved;
};
void PrintTo(const PhotoCase& c, std::ostream* out) {
    *out << c.name;
}

const PhotoCase kPhotoCases[] = {
    {"album_under_a_file",
     [](const std::filesystem::path& dir, std::filesystem::path& album, std::filesystem::path&) {
         // A regular file stands where the album's parent folder should be, so the album folder
         // cannot be created.
         std::ofstream(dir / "not a folder") << "a file";
         album = dir / "not a folder" / "album";
     },
     false},
    {"read_only_album",
     [](const std::filesystem::path&, std::filesystem::path& album, std::filesystem::path&) {
         engine::failWritesIn(album.string(), std::nullopt);
     },
     false},
    {"full_album",
     [](const std::filesystem::path&, std::filesystem::path& album, std::filesystem::path&) {
         engine::failWritesIn(album.string(), 2000);
     },
     false},
    {"full_writable_folder",
     [](const std::filesystem::path&, std::filesystem::path&, std::filesystem::path& writable) {
         engine::failWritesIn(writable.string(), 2000);
     },
     false},
    {"relative_writable_folder",
     [](const std::filesystem::path& dir, std::filesystem::path&, std::filesystem::path& writable) {
         // Named relative to the current folder, which changes again afterwards.
         const std::filesystem::path before = std::filesystem::current_path();
         // The relative path is handed over while `dir` is the current folder, and the current
         // folder is then put back. The photo lands in dir/relw only if the path was resolved when
         // it was set, not when it is used.
         std::filesystem::current_path(dir);
         engine::FileUtils::instance().setWritablePath("relw");
         std::filesystem::current_path(before);
         writable = dir / "relw";
     },
     true},
};

class PhotoSaving : public SavePhotoTest, public ::testing::WithParamInterface<PhotoCase> {
  protected:
    // A file that cannot be opened gives an empty string.
    static std::string bytesOf(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // Every file of a folder (hidden ones too) with its bytes.
    static std::map<std::string, std::string> filesIn(const std::filesystem::path& folder) {
        std::map<std::string, std::string> files;
        // With an error code, a folder that does not exist gives an empty map instead of an
        // exception. The case whose album lies under a file needs this.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            files[entry.path().filename().string()] = bytesOf(entry.path());
        return files;
    }
};

TEST_P(PhotoSaving, TellsThePlayerLeavesNoPartOfAPhotoAndKeepsTheEarlierOnes) {
    std::filesystem::path album = dir / "album", writable = dir / "writable";
    // Photos saved before: two in the album, the last one in the writable folder.
    std::filesystem::create_directories(album);
    const std::map<std::string, std::string> earlierAlbum{{"screenshot.jpg", "earlier photo"},
                                                          {"screenshot-2.jpg", "later photo"}};
    for (const auto& [name, bytes] : earlierAlbum) std::ofstream(album / name) << bytes;
    // This text is no JPEG, so it serves as a marker: finding it again means the old photo was
    // left untouched, and anything else must decode as a whole picture.
    std::ofstream(writable / "screenshot.jpg") << "the photo before";
    // The order matters: the earlier photos are written first, since a prepared failure could stop
    // them too, and the album is configured afterwards, since the case may have moved it.
    GetParam().prepare(dir, album, writable);
    native::Utils::setAlbumFolder(album.string());

    showSavePopup();
    pressSave();
    steps(2);  // the album answers on the next step
    ASSERT_EQ(native::Alerts::instance().open().size(), 1u);
    const native::Alert& box = native::Alerts::instance().open().front();
    if (GetParam().saved) {
        EXPECT_EQ(box.title, "Photo Saved!");
    } else {
        EXPECT_EQ(box.title, "Photo Not Saved");
        EXPECT_EQ(box.message, "Sorry, your photo could not be saved.");
    }
    EXPECT_EQ(box.buttons, std::vector<std::string>{"Ok"});
    native::Alerts::instance().answer(native::AlertAnswer::Ok);
    advance(0.25);
    EXPECT_EQ(dismissed, 1);
    advance(0.2);
    EXPECT_EQ(popup(), nullptr);

    // The writable folder holds its one photo file, whole: the new one, or the one
    // before when the new one could not be written.
    const std::map<std::string, std::string> written = filesIn(writable);
    ASSERT_EQ(written.size(), 1u) << written.begin()->first;
    ASSERT_EQ(written.begin()->first, "screenshot.jpg");
    const bool newWritten = written.begin()->second != "the photo before";
    if (newWritten) {
        EXPECT_TRUE(engine::decodeJpeg(written.begin()->second));
    }
    // The photo goes to the writable folder before the album gets it, so an album failure still
    // leaves the new file there. For "full_album", saved is false but the name differs, giving
    // true; for "full_writable_folder" both sides are false and the old photo must remain.
    EXPECT_EQ(newWritten,
              GetParam().saved || std::string(GetParam().name) != "full_writable_folder");

    std::map<std::string, std::string> inAlbum = filesIn(album);
    if (GetParam().saved) {
        // The album already holds screenshot.jpg and screenshot-2.jpg, so the new photo takes the
        // next number. Once checked it is taken out of the map, and the rest can be compared with
        // the earlier photos.
        ASSERT_EQ(inAlbum.count("screenshot-3.jpg"), 1u);
        EXPECT_EQ(inAlbum["screenshot-3.jpg"], written.begin()->second);
        inAlbum.erase("screenshot-3.jpg");
        EXPECT_EQ(native::NativeSettings::instance().savedPhotos.size(), 1u);
    } else {
        EXPECT_TRUE(native::NativeSettings::instance().savedPhotos.empty());
    }
    // The case that moves the album has nothing at its new place; in the others the two earlier
    // photos must be unchanged.
    if (std::filesystem::is_directory(dir / "album") && album == dir / "album")
        EXPECT_EQ(inAlbum, earlierAlbum);
    else
        EXPECT_TRUE(inAlbum.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PhotoSaving, ::testing::ValuesIn(kPhotoCases),
                         [](const ::testing::TestParamInfo<PhotoCase>& info) {
                             return std::string(info.param.name);
                         });

class MoreGamesPopupTest : public PopupsTest {
  protected:
    void showMoreGames() {
        show([this](G::PopupDismiss) {
            return config_popup::createMoreGames(dismissCounter(), feed.get());
        });
    }
    // The list's cells, by tag.
    engine::Node* cell(int tag) {
        // The tag alone could match an unrelated node. Comparing the search result with `n` itself
        // also demands that the node is the row picture, and rejects a parent that merely contains
        // one.
        return findNode(popup(), [&](engine::Node* n) {
            return n->getTag() == tag && byPicture(n, "moregames/OMU/ipad/entry.png") == n;
        });
    }
};

// Rows are tagged from 1 in feed order, and y grows upwards, so the first app has the larger y.
TEST_F(MoreGamesPopupTest, ListsTheAppsFirstOnTopAndTheGetButtonPingsThenOpens) {
    readyFeed({{"First", 60, 60, "http://track.test/1", "https://store.test/1"},
               {"Second", 60, 60, "http://track.test/2", "https://store.test/2"}});
    showMoreGames();
    engine::Node* first = cell(1);
    engine::Node* second = cell(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_GT(centreOf(first).y, centreOf(second).y);

    // A tap on the row but off its get button does nothing.
    const size_t before = requests().size();
    tap(first->convertToWorldSpace({20, 20}));
    advance(0.5);
    EXPECT_EQ(count("button 1 clicked"), 0u);

    engine::Node* get = byPicture(first, "moregames/OMU/ipad/free.png");
    ASSERT_NE(get, nullptr);
    tap(centreOf(get));
    advance(0.25);  // the press bounce, then the click
    EXPECT_EQ(count("button 1 clicked"), 1u);
    waitFor([&] { return requests().size() == before + 1; });
    EXPECT_EQ(requests().back(), "http://track.test/1");
    // The tracking address has been requested while the store page is still closed; the page
    // follows within the next 0.25 s.
    EXPECT_TRUE(native::Utils::openedUrls().empty());
    advance(0.25);
    EXPECT_EQ(native::Utils::openedUrls(), std::vector<std::string>{"https://store.test/1"});
    EXPECT_NE(popup(), nullptr);
    EXPECT_EQ(dismissed, 0);
}

TEST_F(MoreGamesPopupTest, LinksThatAreNotWebAddressesAreDropped) {
    readyFeed({{"Odd", 60, 60, "file:///etc/passwd", "javascript:alert(1)"}});
    showMoreGames();
    const size_t before = requests().size();
    tap(centreOf(byPicture(cell(1), "moregames/OMU/ipad/free.png")));
    // Long enough for both the click and the delayed opening, so finding nothing means the links
    // were dropped. The logged click shows that the tap itself did arrive.
    advance(1);
    EXPECT_EQ(count("button 1 clicked"), 1u);
    EXPECT_EQ(requests().size(), before);
    EXPECT_TRUE(native::Utils::openedUrls().empty());
}

TEST_F(MoreGamesPopupTest, AnEmptyListShowsComingSoonAndTheCloseButton) {
    readyFeed({});
    showMoreGames();
    engine::Node* label = findNode(popup(), [](engine::Node* n) {
        auto* l = dynamic_cast<engine::Label*>(n);
        return l && l->getString() == "Coming Soon...";
    });
    ASSERT_NE(label, nullptr);
    // The cast cannot go wrong, as the search accepts nothing but labels.
    EXPECT_EQ(static_cast<engine::Label*>(label)->getFontSize(), 70);
    EXPECT_EQ(cell(1), nullptr);
    tap(centreOf(byPicture(popup(), "moregames/close.png")));
    advance(0.5);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(MoreGamesPopupTest, AppsWithoutAnIconAreLeftOutOfTheList) {
    // The second app has no icon size; had it been listed, its row would carry tag 2.
    readyFeed({{"Shown", 60, 60}, {"No icon"}});
    showMoreGames();
    EXPECT_NE(cell(1), nullptr);
    EXPECT_EQ(cell(2), nullptr);
}

TEST_F(MoreGamesPopupTest, UsesTheInstalledSidebar) {
    readyFeed({{"A", 60, 60}, {"B", 60, 60}});
    std::vector<int> tags;
    // Installing a factory returns the one before it, which is kept to be put back. The checks
    // inside run only when the popup asks for its column; the tags compared at the end prove that
    // it did.
    shell::ItemColumnFactory kitSidebar =
        shell::setItemColumnFactory([&](const shell::ItemColumnSpec& spec) {
            EXPECT_EQ(spec.width, 625);
            EXPECT_EQ(spec.height, 670);
            EXPECT_EQ(spec.centerXOffset, 10);
            EXPECT_EQ(spec.buttonYPadding, 30);
            EXPECT_TRUE(spec.noScaleOnClick);
            EXPECT_TRUE(spec.noSoundOnClick);
            shell::ItemColumn column;
            column.layer = Layer::create();
            // `layer` is captured by value because `column` is a local that is gone once the
            // factory returns, while this function is called later. `tags` belongs to the test and
            // outlives both.
            column.addSubLayer = [&, layer = column.layer](Layer* cell, int tag, shell::ItemClick) {
                tags.push_back(tag);
                layer->addChild(cell);
            };
            return column;
        });
    showMoreGames();
    // The factory is shared state and refers to this test's local `tags`, so it must be replaced
    // before the test ends.
    shell::setItemColumnFactory(kitSidebar);
    EXPECT_EQ(tags, (std::vector<int>{2, 1})) << "from the last app to the first";
}

}  // namespace
