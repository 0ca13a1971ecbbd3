/*
 * Turns script text into commands in time order, or into the first error found with its line
 * number. A line loses its comment, is split into words, is matched by name against a table of
 * command forms, and has its arguments checked against the kinds that form lists. A bad line ends
 * the parse and discards the commands before it. The runner relies on this: it indexes a command's
 * numbers and compares its word without checking them again.
 */
#include "player/Script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "native/AdEventNames.h"

namespace player {

namespace {

// How one argument is checked and where it goes. Number and Duration are appended to numbers, Tag
// fills tag, and the other kinds fill word, so a form can hold at most one of those without
// overwriting it.
enum class Arg { Number, Duration, Tag, Word, AdEvent, FileName };

struct CommandForm {
    const char* name;
    CommandKind kind;
    std::vector<Arg> args;
    std::vector<std::string> choices;  // when set, the one word argument is one of these
    const char* usage;
};

// The order of args fixes the order of Command::numbers. For a drag, indexes 0 to 3 are the two
// points and 4 is the duration, which is how the runner reads them.
const std::vector<CommandForm>& commandForms() {
    using A = Arg;
    static const std::vector<CommandForm> forms = {
        {"tap", CommandKind::Tap, {A::Number, A::Number}, {}, "tap X Y"},
        {"down", CommandKind::Down, {A::Number, A::Number}, {}, "down X Y"},
        {"move", CommandKind::Move, {A::Number, A::Number}, {}, "move X Y"},
        {"up", CommandKind::Up, {A::Number, A::Number}, {}, "up X Y"},
        {"cancel", CommandKind::Cancel, {A::Number, A::Number}, {}, "cancel X Y"},
        {"drag",
         CommandKind::Drag,
         {A::Number, A::Number, A::Number, A::Number, A::Duration},
         {},
         "drag X1 Y1 X2 Y2 SECONDS"},
        {"tap-tag", CommandKind::TapTag, {A::Tag}, {}, "tap-tag TAG"},
        {"key", CommandKind::Key, {A::Word}, {"back", "menu"}, "key back|menu"},
        {"alert", CommandKind::Alert, {A::Word}, {"yes", "cancel", "ok"}, "alert yes|cancel|ok"},
        {"ad", CommandKind::Ad, {A::AdEvent}, {}, "ad EVENT"},
        {"ad-thread", CommandKind::AdThread, {A::AdEvent}, {}, "ad-thread EVENT"},
        {"background", CommandKind::Background, {}, {}, "background"},
        {"foreground", CommandKind::Foreground, {}, {}, "foreground"},
        {"screenshot", CommandKind::Screenshot, {A::FileName}, {}, "screenshot NAME"},
        {"dump",
         CommandKind::Dump,
         {A::Word},
         {"scene", "state", "tree", "counts"},
         "dump scene|state|tree|counts"},
        {"quit", CommandKind::Quit, {}, {}, "quit"},
    };
    return forms;
}

// The whole word must be consumed, so "5x" fails, and the finite test turns down "inf", "nan" and
// overflow such as "1e999". The value in out is written even when the result is false.
bool parseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

bool parseTag(const std::string& text, int& out) {
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || end != text.c_str() + text.size()) return false;
    // strtoll clamps an overflowing number to the limits of long long, which lie outside int where
    // long long is wider, so this one test catches both kinds of overflow.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(value);
    return true;
}

// Screenshot names become file names inside the screenshots folder: no folders, no
// hidden files.
bool isSafeFileName(const std::string& name) {
    if (name.empty() || name[0] == '.') return false;
    // The characters are read as unsigned because isalnum is undefined for negative values, which
    // bytes above 127 would give where char is signed.
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '.' && c != '-' && c != '_') return false;
    return true;
}

std::string joinChoices(const std::vector<std::string>& choices) {
    std::string text;
    for (size_t i = 0; i < choices.size(); ++i) {
        // The separator goes before each item but the first: three choices give "yes, cancel or
        // ok", two give "back or menu".
        if (i) text += i + 1 == choices.size() ? " or " : ", ";
        text += choices[i];
    }
    return text;
}

// Fills the command's arguments; returns an error message or "".
std::string readArgs(const CommandForm& form, const std::vector<std::string>& words,
                     Command& command) {
    // With the counts equal, the loop below can index form.args by word, and a command without
    // arguments passes with nothing to do.
    if (words.size() != form.args.size()) return std::string("expected \"") + form.usage + "\"";
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        switch (form.args[i]) {
            case Arg::Number:
            case Arg::Duration: {
                double value = 0;
                if (!parseNumber(word, value)) return "\"" + word + "\" is not a number";
                if (form.args[i] == Arg::Duration && value < 0)
                    return "the duration \"" + word + "\" is negative";
                command.numbers.push_back(value);
                break;
            }
            case Arg::Tag:
                if (!parseTag(word, command.tag))
                    return "\"" + word + "\" is not a whole-number tag";
                break;
            case Arg::Word:
                // Only forms that list choices restrict the word.
                if (!form.choices.empty()) {
                    bool known = false;
                    for (const auto& choice : form.choices) known = known || choice == word;
                    if (!known)
                        return std::string(form.name) + " takes " + joinChoices(form.choices) +
                               ", not \"" + word + "\"";
                }
                command.word = word;
                break;
            case Arg::AdEvent: {
                const auto& known = native::adEventNames();
                if (std::find(known.begin(), known.end(), word) == known.end())
                    return "unknown ad event \"" + word + "\"; the ad service sends " +
                           joinChoices(known);
                command.word = word;
                break;
            }
            case Arg::FileName:
                if (!isSafeFileName(word))
                    return "the screenshot name \"" + word +
                           "\" may hold only letters, digits, '.', '-' and '_' and may not "
                           "start with '.'";
                command.word = word;
                break;
        }
    }
    return {};
}

// Runs of blanks and tabs count as one separator. A carriage return is white space too, so lines
// ending in CR LF parse the same.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

std::string ScriptError::text(const std::string& scriptName) const {
    return scriptName + ":" + std::to_string(line) + ": " + message;
}

ScriptParse parseScript(const std::string& text) {
    Script script;
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines are counted as well, so the number in an error matches the one an
    // editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        // The "#" may stand anywhere, even inside a word; what follows is dropped before the line
        // is split.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::vector<std::string> words = splitWords(line);
        if (words.empty()) continue;
        auto fail = [number](std::string message) {
            return ScriptError{number, std::move(message)};
        };

        if (words[0] != "at") return fail("expected \"at SECONDS COMMAND ARGS\"");
        if (words.size() < 2) return fail("missing the time after \"at\"");
        Command command;
        command.line = number;
        if (!parseNumber(words[1], command.at) || command.at < 0)
            return fail("\"" + words[1] + "\" is not a time in seconds");
        // Equal times are allowed and keep their written order. Going back is refused because the
        // runner looks only at the next command, so an earlier time behind a later one would fire
        // late.
        if (!script.commands.empty() && command.at < script.commands.back().at) {
            std::ostringstream message;
            // A stream prints the time briefly, 2.5 rather than the 2.500000 that std::to_string
            // gives.
            message << "the time " << words[1] << " comes before the previous command's "
                    << script.commands.back().at;
            return fail(message.str());
        }
        if (words.size() < 3) return fail("missing the command after the time");

        const CommandForm* form = nullptr;
        // The pointer stays valid after the loop because the table is a static that does not
        // change.
        for (const auto& candidate : commandForms())
            if (words[2] == candidate.name) form = &candidate;
        if (!form) return fail("unknown command \"" + words[2] + "\"");
        command.kind = form->kind;
        std::vector<std::string> args(words.begin() + 3, words.end());
        if (std::string error = readArgs(*form, args, command); !error.empty()) return fail(error);

        // The text is rebuilt from the words, so odd spacing and comments do not reach the run's
        // log.
        command.text = words[2];
        for (const auto& arg : args) command.text += " " + arg;
        script.commands.push_back(std::move(command));
    }
    return script;
}

ScriptLoad loadScriptFile(const std::string& path) {
    if (path.empty()) return Script{};
    std::ifstream in(path, std::ios::binary);
    if (!in) return path + ": cannot read the script: " + std::strerror(errno);
    std::ostringstream text;
    // An empty file puts nothing into the stream and yields an empty script, not an error.
    text << in.rdbuf();
    ScriptParse parsed = parseScript(text.str());
    // Both failures, unreadable file and bad line, leave here as one ready message, so the caller
    // has just a script or a string to tell apart.
    if (auto* error = std::get_if<ScriptError>(&parsed)) return error->text(path);
    return std::get<Script>(std::move(parsed));
}

}  // namespace player
