#pragma once
// What the girl wears on her body, drawn on her frame along her body's anchors: the
// dresses (a cut, sleeves, a sash, a pattern), the capes (the front over her
// shoulders, and for a cloak the back piece that hangs behind her) and the shoes.
//
// draw=dress length=short|long cut= sleeves= colour= accent= pattern= [bow=1] [trim=lace]
//   short cuts: a-line, tutu, bubble, shift, skater; long: a-line, ballgown, mermaid,
//   empire, tiered; sleeves: none, straps, puff, cap, long, off
// draw=cape style=cloak|capelet|poncho colour= accent= trim=plain|fur|gold|stars|bow
//   pattern=;  draw=cape-back (the cloak's back piece, same words)
// draw=shoes style=flats|maryjanes|heels|sandals|ankleboots|kneeboots|sneakers colour=
//   accent= pattern=

#include "art/Canvas.h"

namespace art {

void drawDress(Canvas& canvas);
void drawCape(Canvas& canvas);
void drawCapeBack(Canvas& canvas);
void drawShoes(Canvas& canvas);

}  // namespace art
