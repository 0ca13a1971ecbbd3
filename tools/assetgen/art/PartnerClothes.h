#pragma once
// What the man and the child wear, drawn along their bodies' anchors on any figure's
// frame (the partner girl wears the girl's drawings). Each takes colour=, accent= and,
// where a fabric shows, pattern= (art/Patterns.h).
//
// draw=top cut=tee|polo|shirt|hoodie|sweater|jacket|vest|tank|raglan [sleeves=short|
//   long|none] [hem=loose|tucked] [motif=none|star|heart|bolt|flower|stripe|number]
// draw=bottom style=trousers|jeans|shorts|cargo|sweatpants|skirt|dungarees|leggings
//   [belt=0|1]
// draw=frock cut=a-line|tutu|smock|pinafore|sailor|party sleeves=none|puff|short|frill
//   [bow=1] [collar=0|1]
// draw=cape-front style=hero|cloak|royal|wizard|capelet|poncho|back emblem=none|star|
//   heart|bolt|crown|moon  (style=back: the whole cape hung behind the figure)
// draw=cape-behind the same words: a cape's back piece, behind the figure
// draw=footwear style=sneakers|boots|loafers|oxfords|sandals|slippers|hightops|wellies|
//   moccasins|clogs
// draw=mittens style=mittens|paws|gloves|boxing|frills|stars
// draw=tail style=cat|fox|dino|bunny|lion|monkey|mermaid|dragon|pig|unicorn|mouse|
//   squirrel|bee|peacock|zebra

#include "art/Canvas.h"

namespace art {

void drawTop(Canvas& canvas);
void drawBottom(Canvas& canvas);
void drawFrock(Canvas& canvas);
void drawCapeFront(Canvas& canvas);
void drawCapeBehind(Canvas& canvas);
void drawFootwear(Canvas& canvas);
void drawMittens(Canvas& canvas);
void drawTail(Canvas& canvas);

}  // namespace art
