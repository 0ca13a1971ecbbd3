#pragma once
// The version of the drawing code a picture was drawn with: a hash of the text of its
// family's drawer file and of the files every drawer shares. The build writes the
// hashes (tools/assetgen/versions.cmake); the generator's cache keys each picture with
// them, so a change to one drawer redraws only its family's pictures.

#include <map>
#include <string>

#include "art/Params.h"

namespace art {

// File name -> hash of its text, for every file of the drawing code.
const std::map<std::string, std::string>& sourceHashes();

// The version of one family's pictures ("" for none: a labelled box).
std::string familyVersion(const std::string& family);
// The version of a drawn picture: its family's and that of every picture it draws in
// itself (an icon's item, a figure's layers: each "….draw" of its parameters).
std::string pictureVersion(const Params& params);

}  // namespace art
