#pragma once
// Icons: draw=icon item=PATH draws PATH's picture by its own drawer, small, in the
// middle of the icon with a clear margin round it and a soft shadow under it, so the
// icon is what a tap puts on. draw=nodress: an empty hanger, crossed out.

#include "art/Canvas.h"

namespace art {

void drawIcon(Canvas& canvas);
void drawNoDress(Canvas& canvas);

}  // namespace art
