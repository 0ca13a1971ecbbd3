#pragma once
// The game's palette: warm pastels for what a girl wears, bright accents for what
// sparkles (gems, bows, trims), and the skin, hair and eye colours of the people.
// Manifest lines and family rules name these colours (colour=rose); docs/art.md lists
// them with their use.

#include <optional>
#include <string>
#include <vector>

#include "art/Colour.h"

namespace art {

struct NamedColour {
    const char* name;
    const char* hex;
    const char* use;  // what the colour is for, for the style notes
};

// Every named colour, in the order docs/art.md lists them.
const std::vector<NamedColour>& palette();
std::optional<Rgb> paletteColour(const std::string& name);
// A named colour that must exist (a drawer's own constant).
Rgb named(const char* name);

}  // namespace art
