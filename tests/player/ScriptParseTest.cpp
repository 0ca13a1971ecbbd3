// The script reader: what each command line becomes, and the line number and reason
// it gives for each kind of malformed line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/Script.h"

namespace {

using player::CommandKind;
using player::parseScript;
using player::Script;
using player::ScriptError;

// Script text goes through parseScript, which returns either a Script holding the commands in
// order or a ScriptError with a line and a message. Two tables drive most of the checks: one pairs
// a single good line with every field of the command it becomes, the other pairs a faulty script
// with the line and part of the reason reported. The tests between them cover line counting and
// the empty script.
struct GoodLine {
    std::string line;
    double at;
    CommandKind kind;
    std::vector<double> numbers;
    // Rows for commands without a tag expect 0 here, and those without a word expect an empty
    // string below, so a field filled by mistake is caught.
    int tag;
    std::string word;
};

TEST(ScriptParse, ReadsEveryCommand) {
    // The rows also fix the edges of what is accepted: negative coordinates, exponents such as 1e2
    // for 100, a drag lasting 0 seconds, a negative tag, and tabs or extra spaces between words.
    const std::vector<GoodLine> cases = {
        {"at 0 tap 10 20", 0, CommandKind::Tap, {10, 20}, 0, ""},
        {"at 0.25 down -5 1e2", 0.25, CommandKind::Down, {-5, 100}, 0, ""},
        {"at 1 move 1.5 2.5", 1, CommandKind::Move, {1.5, 2.5}, 0, ""},
        {"at 1 up 3 4", 1, CommandKind::Up, {3, 4}, 0, ""},
        {"at 1 cancel 3 4", 1, CommandKind::Cancel, {3, 4}, 0, ""},
        {"at 1.5 drag 1 2 3 4 0.5", 1.5, CommandKind::Drag, {1, 2, 3, 4, 0.5}, 0, ""},
        {"at 1.5 drag 1 2 3 4 0", 1.5, CommandKind::Drag, {1, 2, 3, 4, 0}, 0, ""},
        {"at 2 tap-tag -12", 2, CommandKind::TapTag, {}, -12, ""},
        {"at 2 key back", 2, CommandKind::Key, {}, 0, "back"},
        {"at 2 key menu", 2, CommandKind::Key, {}, 0, "menu"},
        {"at 2 alert yes", 2, CommandKind::Alert, {}, 0, "yes"},
        {"at 2 alert cancel", 2, CommandKind::Alert, {}, 0, "cancel"},
        {"at 2 alert ok", 2, CommandKind::Alert, {}, 0, "ok"},
        {"at 3 ad interstitialDidShow", 3, CommandKind::Ad, {}, 0, "interstitialDidShow"},
        {"at 3 ad-thread interstitialDidDismiss",
         3,
         CommandKind::AdThread,
         {},
         0,
         "interstitialDidDismiss"},
        {"at 3 background", 3, CommandKind::Background, {}, 0, ""},
        {"at 3 foreground", 3, CommandKind::Foreground, {}, 0, ""},
        {"at 4 screenshot home-1_a.png", 4, CommandKind::Screenshot, {}, 0, "home-1_a.png"},
        {"at 4 dump scene", 4, CommandKind::Dump, {}, 0, "scene"},
        {"at 4 dump state", 4, CommandKind::Dump, {}, 0, "state"},
        {"at 4 dump tree", 4, CommandKind::Dump, {}, 0, "tree"},
        {"   at 5\tquit   # the end", 5, CommandKind::Quit, {}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto parsed = parseScript(c.line);
        // parseScript's error is read only if the assertion fails, when the variant holds one.
        ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ScriptError>(parsed).text();
        const Script& script = std::get<Script>(parsed);
        // Must stop the test on failure, because commands[0] is read next.
        ASSERT_EQ(script.commands.size(), 1u);
        const auto& command = script.commands[0];
        EXPECT_EQ(command.line, 1);
        EXPECT_DOUBLE_EQ(command.at, c.at);
        EXPECT_EQ(command.kind, c.kind);
        // Compared exactly, which works because values such as 0.5 and 2.5 have exact binary
        // forms.
        EXPECT_EQ(command.numbers, c.numbers);
        EXPECT_EQ(command.tag, c.tag);
        EXPECT_EQ(command.word, c.word);
    }
}

TEST(ScriptParse, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    auto parsed = parseScript(
        "# a demo\n"
        "\n"
        "at 0 dump scene\n"
        "   # indented comment\n"
        "at 0 tap 1 2 # same time is fine\n"
        "\r\n"
        "at 2.5 quit\n");
    ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ScriptError>(parsed).text();
    const Script& script = std::get<Script>(parsed);
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].line, 3);
    EXPECT_EQ(script.commands[1].line, 5);
    EXPECT_EQ(script.commands[2].line, 7);
    // The kept text leaves out the time and the trailing comment.
    EXPECT_EQ(script.commands[1].text, "tap 1 2");
    EXPECT_DOUBLE_EQ(script.lastTime(), 2.5);
}

TEST(ScriptParse, EmptyScriptHasNoCommands) {
    auto parsed = parseScript("# nothing\n\n");
    ASSERT_TRUE(std::holds_alternative<Script>(parsed));
    EXPECT_TRUE(std::get<Script>(parsed).commands.empty());
    // With no last command to ask, the time is 0.
    EXPECT_DOUBLE_EQ(std::get<Script>(parsed).lastTime(), 0);
}

// The line is counted from 1 over the whole text, header included.
struct BadScript {
    std::string text;
    int line;
    std::string reason;  // a part of the message
};

TEST(ScriptParse, ReportsEachMalformedLineWithItsNumber) {
    // Every case starts with two good lines, so the fault sits on line 3 unless noted.
    const std::string head = "# header\nat 0 dump scene\n";
    const std::vector<BadScript> cases = {
        {head + "tap 1 2", 3, "expected \"at SECONDS COMMAND ARGS\""},
        {head + "at", 3, "missing the time"},
        {head + "at soon tap 1 2", 3, "\"soon\" is not a time"},
        {head + "at -1 tap 1 2", 3, "\"-1\" is not a time"},
        {head + "at nan tap 1 2", 3, "\"nan\" is not a time"},
        {head + "at 1", 3, "missing the command"},
        {head + "at 1 jump 1 2", 3, "unknown command \"jump\""},
        {head + "at 1 tap 1", 3, "expected \"tap X Y\""},
        {head + "at 1 tap 1 2 3", 3, "expected \"tap X Y\""},
        {head + "at 1 tap 1 y", 3, "\"y\" is not a number"},
        {head + "at 1 drag 0 0 1 1", 3, "expected \"drag X1 Y1 X2 Y2 SECONDS\""},
        {head + "at 1 drag 0 0 1 1 -2", 3, "negative"},
        {head + "at 1 tap-tag seven", 3, "\"seven\" is not a whole-number tag"},
        {head + "at 1 tap-tag 99999999999", 3, "is not a whole-number tag"},
        {head + "at 1 key home", 3, "key takes back or menu, not \"home\""},
        {head + "at 1 alert no", 3, "alert takes yes, cancel or ok, not \"no\""},
        {head + "at 1 dump everything", 3, "dump takes scene, state, tree or counts"},
        {head + "at 1 ad", 3, "expected \"ad EVENT\""},
        {head + "at 1 ad interstitialDidShw", 3, "unknown ad event \"interstitialDidShw\""},
        {head + "at 1 ad-thread bannerShown", 3, "unknown ad event \"bannerShown\""},
        {head + "at 1 quit now", 3, "expected \"quit\""},
        {head + "at 1 screenshot ../escape", 3, "screenshot name"},
        {head + "at 1 screenshot .hidden", 3, "screenshot name"},
        {head + "at 2 quit\nat 1 quit", 4, "comes before the previous command"},
        {head + "at 1 tap 1 2\n\n# fine so far\nat 2 bogus", 6, "unknown command \"bogus\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = parseScript(c.text);
        // A script with one bad line yields no Script at all, even though the lines before it were
        // good.
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed));
        const ScriptError& error = std::get<ScriptError>(parsed);
        EXPECT_EQ(error.line, c.line);
        // Only a part is matched, so the rest of the wording can change without touching the
        // table.
        EXPECT_NE(error.message.find(c.reason), std::string::npos) << error.message;
        // rfind with position 0 can match only at the start, so this checks that the text begins
        // with the file name and line, such as "my.script:3: ".
        EXPECT_EQ(error.text("my.script").rfind("my.script:" + std::to_string(c.line) + ": ", 0),
                  0u)
            << error.text("my.script");
    }
}

}  // namespace
