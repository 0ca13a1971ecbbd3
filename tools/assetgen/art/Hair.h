#pragma once
// Hair, drawn in face units on any canvas that shows the head: the dressed girl's
// (where long hair falls behind her back) and the makeup station's (where it stops at
// the picture's edge). What falls behind her is cut out where her head and body are,
// so one picture lies over the body and still reads as hair behind her; the crown,
// the fringe, the locks and what is tied up lie in front.
//
// draw=hair style=NAME colour=COLOUR [fringe= back= locks= extra= tie=COLOUR]: the
// style names a set of the four parts, and a word for a part overrides it.

#include <string>
#include <vector>

#include "art/Canvas.h"

namespace art {

void drawHair(Canvas& canvas);
std::vector<std::string> hairStyleNames();

}  // namespace art
