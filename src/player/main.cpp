// makeover: the game. With --headless it runs a script in simulated time; without,
// it opens the window player.
#include <cstdio>
#include <variant>

#include "player/Headless.h"
#include "player/Options.h"
#include "player/Window.h"

int main(int argc, char** argv) {
    player::ParseResult parsed = player::parseOptions(argc, argv);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "makeover: %s\n%s", error->c_str(), player::usageText());
        return 2;
    }
    const player::Options& options = std::get<player::Options>(parsed);
    if (options.help) {
        std::fputs(player::usageText(), stdout);
        return 0;
    }
    return options.headless ? player::runHeadless(options) : player::runWindow(options);
}
