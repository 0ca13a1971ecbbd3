#pragma once
// What the girl wears besides her clothes: necklaces on her neck, bracelets on her
// wrists, what she holds in her hand (all on her body's anchors), and earrings and
// headwear (in face units, so that the makeup station's pictures of them are the same
// drawings on its face).
//
// Each takes style=, colour= (the gem, the fabric, the thing), accent= and
// metal=gold|silver:
//   necklace: pearls, heart, star, gem, choker, beads, flowers, locket
//   earring: stud, heart, star, pearl, hoop, drop, dangle, chandelier
//   bracelet: bangle, beads, pearls, charm, cuff, ribbon, stack
//   headwear: tiara, crown, flowercrown, bigbow, headband, flowerband, sunhat, beret,
//     catears, bunnyears, starclip, heartclip, flowerclip, partyhat, pearlband, butterfly
//   handheld: wand, bouquet, handbag, clutch, parasol, fan, lollipop, teddy, balloon,
//     mirror, basket, rose, icecream, heartballoon, sceptre, bunny

#include "art/Canvas.h"

namespace art {

void drawNecklace(Canvas& canvas);
void drawEarrings(Canvas& canvas);
void drawBracelet(Canvas& canvas);
void drawHeadwear(Canvas& canvas);
void drawHandheld(Canvas& canvas);

}  // namespace art
