#pragma once
// The two earlier shows, each a look of the one show scene registered as a variant of
// scene_show. Both drop the live show's stage effects, hints, turns and band drag and
// stand their button column further in; both menus lead back to the girl's dressing.
//
// - "second": the partner hidden until asked for (a man in his default outfit when none
//   is dressed), a model over a button taking its touch, every button resting 1 s after
//   a release, and the dress-partner button leading to the second man's wardrobe.
// - "particles": the partner always in the shown state (an empty stand-in when none is
//   dressed), the particle menu with its colour bars, the snow, and the dress-partner
//   button leading to the one-girl chooser.

#include "scenes/show/ShowLook.h"

namespace show {

const ShowLook& secondShowLook();
const ShowLook& particleShowLook();

}  // namespace show
