// The back key on Android asks before the game quits; elsewhere it does nothing.

#include "LayerFixture.h"

namespace {

class Keypad : public LayerTest {
  protected:
    // The profile is set before the scene is built, so the layers come up under the chosen system.
    // Key handling has to be switched on for the root, or it gets no keys.
    Layer* rootOn(engine::OsKind os) {
        engine::Platform::instance().setProfile({os});
        Layer* root = runRoot();
        root->enableKeypadHandling(true);
        return root;
    }
    static void press(const std::string& key) { engine::Director::instance().dispatchKey(key); }
    static bool ended() { return engine::Director::instance().hasEnded(); }
};

}  // namespace

TEST_F(Keypad, OnIosTheBackKeyChangesNothing) {
    rootOn(engine::OsKind::Ios);
    press("backClicked");
    EXPECT_TRUE(alerts.empty());
}

TEST_F(Keypad, OnAndroidTheBackKeyOpensTheQuitAlert) {
    rootOn(engine::OsKind::Android);
    // Another key must open nothing, which shows that the alert hangs on the key's name and not on
    // just any press.
    press("menuClicked");
    EXPECT_TRUE(alerts.empty());
    press("backClicked");
    press("backClicked");
    ASSERT_EQ(alerts.size(), 2u) << "each press opens a new alert";
    EXPECT_EQ(alerts[0].title, "");
    EXPECT_EQ(alerts[0].message,
              "Are you sure you want to quit the game? Your current progress will be lost.");
    EXPECT_EQ(alerts[0].yes, "Yes");
    EXPECT_EQ(alerts[0].cancel, "Cancel");
}

TEST_F(Keypad, CancelLeavesTheGameAndYesQuitsAtOnce) {
    rootOn(engine::OsKind::Android);
    press("backClicked");
    alerts[0].onAnswer("alertViewCancel");
    // A second's worth of frames gives a delayed quit the time to show itself.
    steps(60);
    EXPECT_FALSE(ended());

    press("backClicked");
    // No frame is stepped between this answer and the check, so the quit has to happen within the
    // call.
    alerts[1].onAnswer("alertViewYes");
    EXPECT_TRUE(ended()) << "the quit confirmation does not wait like other answers";
}

TEST_F(Keypad, SwitchedOffTheBackKeyIsIgnored) {
    Layer* root = rootOn(engine::OsKind::Android);
    root->enableKeypadHandling(false);
    press("backClicked");
    EXPECT_TRUE(alerts.empty());
}

TEST_F(Keypad, YesStillQuitsWhenTheSceneIsGoneMeanwhile) {
    Layer* root = rootOn(engine::OsKind::Android);
    press("backClicked");
    root->removeFromParent();
    // Lets go of what the pool still holds of the removed root. The answer stored in the recorder
    // has to work without the layer that opened the alert.
    drain();
    alerts[0].onAnswer("alertViewYes");
    EXPECT_TRUE(ended());
}
