#pragma once
// The selection tables that the card chooser and the wheel chooser put in place of
// G::selection, whole, when their modules load. The data module's files build them for
// the device class in force.

#include "core/DataTable.h"

namespace database {

// Cards `_1` to `_4`: where each card stands and its picture.
data::Table cardSelectionTable();
// `_1` to `_4` (the wheel stand, the wheel and the girls' pictures and name plates, with
// a voice each), `forward` and `background`.
data::Table wheelSelectionTable();

}  // namespace database
