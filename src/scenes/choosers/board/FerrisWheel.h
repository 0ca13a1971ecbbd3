#pragma once
// The Ferris wheel of the wheel chooser: the stand and the wheel laid out from the
// selection table, four girl buttons fixed to the wheel a quarter turn apart, and the
// endless turn, with the girls' pictures turned back so that they stay upright.

#include <functional>

#include "core/DataTable.h"
#include "engine/Geometry.h"
#include "layers/LayoutEntry.h"
#include "scenes/choosers/board/CardChooserLook.h"

class SpriteLayer;

namespace cards {

// Girl i's centre (1 to 4) in the wheel's own coordinates: girl 1 straight above the
// hub, then counter-clockwise a quarter turn each (2 left, 3 below, 4 right).
engine::Vec2 wheelGirlCentre(int girl, const engine::Size& wheel, double radius);

// The layout entries of the stand (not touchable) and the wheel (a responder), from
// the selection table's `_1.model` and `_2.model`.
LayoutList wheelEntries(const WheelLook& look, const data::Table& selection);

// Adds the four girls to the wheel as its responders; onClick(girl) runs when a girl's
// press bounce ends.
void addWheelGirls(SpriteLayer* wheel, const WheelLook& look,
                   const std::function<void(int girl)>& onClick);

// Starts the wheel's turn and, in the same step, each girl picture's counter-turn.
void startWheelTurning(SpriteLayer* wheel, const WheelLook& look);

}  // namespace cards
