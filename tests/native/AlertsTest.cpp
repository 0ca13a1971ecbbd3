// Native alerts and message boxes: the newest is answered first, and only with an
// answer it has a button for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "native/NativeHost.h"

namespace {

using native::Alert;
using native::AlertAnswer;
using native::Alerts;

class AlertsTest : public ::testing::Test {
  protected:
    void SetUp() override { native::resetAll(); }
    void TearDown() override { native::resetAll(); }

    Alert recording(const std::string& name, std::vector<std::string> buttons) {
        return {name, "message", std::move(buttons), [this, name](AlertAnswer answer) {
                    answers.push_back(name + ":" + native::alertAnswerName(answer));
                }};
    }
    std::vector<std::string> answers;
};

TEST_F(AlertsTest, NewestIsAnsweredFirst) {
    Alerts& alerts = Alerts::instance();
    alerts.show(recording("first", {"Yes", "Cancel"}));
    alerts.show(recording("second", {"Yes", "Cancel"}));
    EXPECT_TRUE(alerts.answer(AlertAnswer::Cancel));
    EXPECT_TRUE(alerts.answer(AlertAnswer::Yes));
    EXPECT_FALSE(alerts.answer(AlertAnswer::Yes));
    EXPECT_EQ(answers, (std::vector<std::string>{"second:cancel", "first:yes"}));
    EXPECT_TRUE(alerts.open().empty());
}

TEST_F(AlertsTest, AnswerMustFitTheButtons) {
    struct Case {
        std::vector<std::string> buttons;
        AlertAnswer answer;
        bool taken;
    };
    const std::vector<Case> cases = {
        {{"Yes", "Cancel"}, AlertAnswer::Yes, true},
        {{"Yes", "Cancel"}, AlertAnswer::Cancel, true},
        {{"Yes", "Cancel"}, AlertAnswer::Ok, false},
        {{"Ok"}, AlertAnswer::Ok, true},
        {{"Ok"}, AlertAnswer::Yes, false},
        {{}, AlertAnswer::Ok, true},
        {{}, AlertAnswer::Cancel, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.buttons.size()) + " button(s), " +
                     native::alertAnswerName(c.answer));
        Alerts::instance().reset();
        Alerts::instance().show(recording("a", c.buttons));
        EXPECT_EQ(Alerts::instance().answer(c.answer), c.taken);
        // A refused answer leaves the alert open for the right one.
        EXPECT_EQ(Alerts::instance().open().size(), c.taken ? 0u : 1u);
    }
}

TEST_F(AlertsTest, AnswerCallbackMayOpenTheNextAlert) {
    Alerts& alerts = Alerts::instance();
    alerts.show({"quit", "Sure?", {"Yes", "Cancel"}, [this](AlertAnswer) {
                     Alerts::instance().show(recording("followUp", {"Ok"}));
                 }});
    alerts.show({"plain box", "no callback", {"Ok"}, nullptr});
    EXPECT_TRUE(alerts.answer(AlertAnswer::Ok));  // the box without a callback
    EXPECT_TRUE(alerts.answer(AlertAnswer::Yes));
    ASSERT_EQ(alerts.open().size(), 1u);
    EXPECT_EQ(alerts.open().back().title, "followUp");
    EXPECT_TRUE(alerts.answer(AlertAnswer::Ok));
    EXPECT_EQ(answers, std::vector<std::string>{"followUp:ok"});
}

}  // namespace
