// The more-games button: readiness checks, retries after a failure, the revolving
// icons in their frame, and the tap.

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "PopupFixture.h"
#include "shell/MoreGamesUI.h"

namespace {

class MoreGamesButtonTest : public PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        writeMoreGamesArt();
    }
    MoreGamesButton* addButton(MoreGamesData* data) {
        MoreGamesButton* button = MoreGamesUI::createButton(data, false);
        button->setPosition(100, 100);
        root->addChild(button);
        root->addToTouchResponders(button);
        return button;
    }
    static std::string shownPicture(MoreGamesButton* button) {
        return button->getStateSprite("normal")->picturePath();
    }
    const std::string checkFalse = "check More Games data ready -- false";
    const std::string checkTrue = "check More Games data ready -- true";
};

TEST_F(MoreGamesButtonTest, ChecksEveryThreeSecondsUntilReadyThenRevolvesEveryFive) {
    readyFeed({{"A", 50, 40}, {"B", 80, 80}, {"C", 64, 32}});
    ASSERT_TRUE(feed->isReady());
    MoreGamesButton* button = addButton(feed.get());
    EXPECT_EQ(shownPicture(button), "moregames/more.png");
    advance(2.9);
    EXPECT_EQ(count(checkTrue), 0u);
    advance(0.2);
    EXPECT_EQ(count(checkTrue), 1u);

    // The first icon shows at the check that finds the feed ready, the next ones every
    // 5 s, in list order and round again.
    const native::Json::Array& apps = *feed->getData()->find("apps")->asArray();
    const std::string icons[] = {*apps[0].stringAt("icon_file"), *apps[1].stringAt("icon_file"),
                                 *apps[2].stringAt("icon_file")};
    EXPECT_EQ(shownPicture(button), icons[0]);
    // The check ran about 0.1 s ago.
    advance(4.8);
    EXPECT_EQ(shownPicture(button), icons[0]);
    advance(0.2);
    EXPECT_EQ(shownPicture(button), icons[1]);
    advance(5);
    EXPECT_EQ(shownPicture(button), icons[2]);
    advance(5);
    EXPECT_EQ(shownPicture(button), icons[0]);
    EXPECT_EQ(count(checkTrue), 1u) << "the checks stop once the feed is ready";
    EXPECT_EQ(count(checkFalse), 0u);
}

TEST_F(MoreGamesButtonTest, FitsEachIconAndItsFrameToTheButton) {
    readyFeed({{"A", 50, 40}});
    MoreGamesButton* button = addButton(feed.get());
    advance(3.05);
    engine::Node* icon = button->getStateSprite("normal");
    const double sx = 120.0 / 50 * 0.975, sy = 100.0 / 40 * 0.975 * 0.9;
    EXPECT_DOUBLE_EQ(icon->getScaleX(), sx);
    EXPECT_DOUBLE_EQ(icon->getScaleY(), sy);
    engine::Node* frame = button->getChildByTag(MoreGamesButton::kFrameTag);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->getLocalZOrder(), MoreGamesButton::kFrameZ);
    EXPECT_EQ(frame->getPosition(), engine::Vec2(60, 50));
    EXPECT_DOUBLE_EQ(frame->getScaleX(), sx * 0.975 * 0.975 * 1.02);
    EXPECT_DOUBLE_EQ(frame->getScaleY(), sy * 0.975 * 0.975 * 1.04);
}

TEST_F(MoreGamesButtonTest, AnEmptyListKeepsThePictureAndHidesTheFrame) {
    readyFeed({});
    MoreGamesButton* button = addButton(feed.get());
    advance(3.05);
    EXPECT_EQ(count(checkTrue), 1u);
    EXPECT_EQ(shownPicture(button), "moregames/more.png");
    engine::Node* frame = button->getChildByTag(MoreGamesButton::kFrameTag);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(MoreGamesButtonTest, AppsWithoutAnIconAreLeftOutOfTheRevolve) {
    // The chain stops at B, so C has no icon file either.
    readyFeed({{"A", 50, 40}, {"B"}, {"C", 50, 40}});
    MoreGamesButton* button = addButton(feed.get());
    advance(3.05);
    const std::string first = shownPicture(button);
    for (int i = 0; i < 3; ++i) {
        advance(5);
        EXPECT_EQ(shownPicture(button), first);
    }
}

TEST_F(MoreGamesButtonTest, ATapBeforeTheFeedIsReadyOpensTheMessageBox) {
    installTransport();  // the feed's address answers 404
    MoreGamesData failing("http://feed.test/?format=json");
    MoreGamesButton* button = addButton(&failing);
    tap(centreOf(button));
    ASSERT_EQ(native::Alerts::instance().open().size(), 1u);
    const native::Alert& box = native::Alerts::instance().open().front();
    EXPECT_EQ(box.title, "More Games");
    EXPECT_EQ(box.message, "Downloading More Games! Please try again later.");
    EXPECT_EQ(box.buttons, std::vector<std::string>{"Ok"});
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(MoreGamesButtonTest, WithoutAFeedAddressTheLogSaysSoOnce) {
    // The native side gives no address: the feed is made but never fetched. Each
    // screen's button shows the box; the log says why only once.
    MoreGamesData unfetched("&format=json");
    MoreGamesButton* first = addButton(&unfetched);
    MoreGamesButton* second = addButton(&unfetched);
    second->setPosition(300, 300);
    for (MoreGamesButton* button : {first, second}) {
        tap(centreOf(button));
        ASSERT_EQ(native::Alerts::instance().open().size(), 1u);
        EXPECT_EQ(native::Alerts::instance().open().front().message,
                  "Downloading More Games! Please try again later.");
        native::Alerts::instance().answer(native::AlertAnswer::Ok);
    }
    EXPECT_EQ(count("More Games: no feed address is set, so the feed is never downloaded"), 1u);
}

TEST_F(MoreGamesButtonTest, AFailedFeedIsRefreshedOncePerCheck) {
    installTransport();
    MoreGamesData failing("http://feed.test/?format=json");
    failing.refresh();
    waitFor([&] { return !failing.isRefreshing(); });
    ASSERT_TRUE(failing.hasError());
    addButton(&failing);
    for (int check = 1; check <= 3; ++check) {
        advance(3);
        waitFor([&] { return !failing.isRefreshing(); });
    }
    EXPECT_EQ(count(checkFalse), 3u);
    EXPECT_EQ(requests().size(), 4u);  // the first fetch and one per check
}

// A transport that fails and notes how many requests were under way at once.
class FailingTransport {
  public:
    FailingTransport() {
        native::Http::instance().setTransport([this](const std::string&) {
            const int now = ++inFlight_;
            for (int seen = most_; now > seen && !most_.compare_exchange_weak(seen, now);) {
            }
            ++asked_;
            --inFlight_;
            return native::HttpReply{false, 500, "", "Content-Type: text/plain\n"};
        });
    }
    int most() const { return most_; }
    int asked() const { return asked_; }

  private:
    std::atomic<int> inFlight_{0}, most_{0}, asked_{0};
};

TEST_F(MoreGamesButtonTest, ChecksFasterThanTheServerNeverDoubleARequest) {
    // Each answer takes 4 s of game time, longer than the 3 s between checks: every
    // other check finds the fetch still under way.
    native::Http::instance().setSimulatedDelivery(4, 30);
    FailingTransport transport;
    MoreGamesData failing("http://feed.test/?format=json");
    failing.refresh();
    addButton(&failing);
    advance(120);
    EXPECT_EQ(transport.most(), 1);
    // The first fetch at 0 s answers at 4 s; from then on a fetch starts at every
    // other check (6 s, 12 s, ...) and the checks between find it under way.
    EXPECT_EQ(transport.asked(), 1 + 19);
    EXPECT_EQ(count("More Games is already fetching data."), 0u)
        << "the button does not ask while a fetch is under way";
}

TEST_F(MoreGamesButtonTest, FailedRetriesAreCountedOnceAMinute) {
    FailingTransport transport;
    MoreGamesData failing("http://feed.test/?format=json");
    failing.refresh();
    advance(0.2);
    ASSERT_FALSE(failing.isRefreshing());
    addButton(&failing);
    advance(45 * 3 + 0.2);
    EXPECT_EQ(transport.asked(), 46);
    // The first failure in full, then one line a minute for the retries.
    EXPECT_EQ(count("non-200 HTTP code error."), 1u);
    EXPECT_EQ(count("HTTP request to http://feed.test/?format=json sent, waiting for response..."),
              1u);
    std::vector<std::string> counted;
    {
        std::lock_guard lock(logMutex);
        for (const std::string& line : log)
            if (line.find("retries failed in the last") != std::string::npos)
                counted.push_back(line);
    }
    EXPECT_EQ(counted,
              (std::vector<std::string>{"More Games: 20 retries failed in the last 60 s",
                                        "More Games: 20 retries failed in the last 60 s"}));
    EXPECT_EQ(count(checkFalse), 45u);
}

TEST_F(MoreGamesButtonTest, LeavingTheScreenStopsTheChecks) {
    installTransport();
    MoreGamesData failing("http://feed.test/?format=json");
    MoreGamesButton* button = addButton(&failing);
    advance(3.05);
    EXPECT_EQ(count(checkFalse), 1u);
    engine::RefPtr<MoreGamesButton> keep(button);
    button->removeFromParent();
    advance(9);
    EXPECT_EQ(count(checkFalse), 1u);
}

TEST_F(MoreGamesButtonTest, ATapOnceReadyOpensThePopupOnTheRootLayer) {
    readyFeed({{"A", 50, 40}});
    Layer* inner = Layer::create();
    root->addChild(inner);
    root->addToTouchResponders(inner);
    MoreGamesButton* button = MoreGamesUI::createButton(feed.get(), false);
    button->setPosition(100, 100);
    inner->addChild(button);
    inner->addToTouchResponders(button);
    tap(centreOf(button));
    ASSERT_NE(popup(), nullptr) << "the popup goes on the outermost touch layer";
    EXPECT_TRUE(native::Alerts::instance().open().empty());
    // Touches are refused for 1 s after the release.
    EXPECT_FALSE(button->isTouchEnabled());
    advance(1.05);
    EXPECT_TRUE(button->isTouchEnabled());
}

}  // namespace
