#pragma once
// What the man wears besides his clothes, on his frame (or any figure's: the neck, the
// wrists and the hand are body anchors; hats and glasses are in face units on his head):
//
// draw=neckwear style=tie|bowtie|scarf|medal|chain|bandana|lei|cravat colour= accent=
//   [pattern=]
// draw=hat style=tophat|cap|fedora|cowboy|beanie|crown|chef|straw|santa|wizard|bowler|
//   viking|pirate|party|beret|sombrero colour= accent=
// draw=glasses style=round|square|sun|star|heart|aviator|oval|browline|goggles|shades
//   colour= [accent=] (the lenses' tint)
// draw=wristwear style=watch|band|cuff|beads|sweatband|smart|chain colour= accent=
// draw=held style=umbrella|gift|trophy|microphone|book|ball|guitar|cup|flag|camera|
//   kite|cane colour= accent=   (in the right hand)
// What the girl holds (draw=handheld) he holds too, on the borrowed frame "man-hand".

#include "art/Canvas.h"

namespace art {

void drawNeckwear(Canvas& canvas);
void drawHat(Canvas& canvas);
void drawGlasses(Canvas& canvas);
void drawWristwear(Canvas& canvas);
void drawHeld(Canvas& canvas);

}  // namespace art
