#pragma once
// Whether a file holds a picture that the game can show.

#include <string>

namespace shell {

// True when the picture at the full path loads as the sprites load it. Nothing of it
// stays in the texture cache.
bool pictureFileDecodes(const std::string& fullPath);

}  // namespace shell
