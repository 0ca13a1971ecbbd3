#pragma once
// A runner script: one command a line, "at SECONDS COMMAND ARGS", with "#" starting
// a comment. Times are simulated seconds since the start and never go back.

#include <string>
#include <variant>
#include <vector>

namespace player {

enum class CommandKind {
    Tap,
    Down,
    Move,
    Up,
    Cancel,
    Drag,
    TapTag,
    Key,
    Alert,
    Ad,
    AdThread,
    Background,
    Foreground,
    Screenshot,
    Dump,
    Quit,
};

struct Command {
    int line = 0;
    double at = 0;
    CommandKind kind = CommandKind::Quit;
    std::vector<double> numbers;  // points, then a drag's duration
    int tag = 0;                  // tap-tag
    std::string word;             // key, alert answer, ad event, screenshot name, dump kind
    std::string text;             // the command as written, without the time
};

struct Script {
    std::vector<Command> commands;
    // The time of the last command; 0 for an empty script.
    double lastTime() const { return commands.empty() ? 0 : commands.back().at; }
};

struct ScriptError {
    int line = 0;
    std::string message;
    // "NAME:LINE: message", NAME naming the script as the user gave it
    std::string text(const std::string& scriptName = "script") const;
};

using ScriptParse = std::variant<Script, ScriptError>;
ScriptParse parseScript(const std::string& text);

// The script in the file (an empty one for ""), or the error line that says why it
// cannot be played: "PATH: cannot read …" or "PATH:LINE: message".
using ScriptLoad = std::variant<Script, std::string>;
ScriptLoad loadScriptFile(const std::string& path);

}  // namespace player
