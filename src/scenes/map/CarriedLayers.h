#pragma once
// What the map does with the carried layers before a station takes over: the makeup
// layer sits on the model layer as its child G::tagLayerMakeup, and each station
// expects it either off the model (makeup, dress-up) or on it (shows, partner).

namespace scene_map {

// When the carried model wears the makeup layer, takes it off: G::MakeupLayer carries
// it (the station that re-parents it lets the slot go) and it leaves the model with its
// actions stopped. Otherwise nothing changes.
void applyDetachRule();

// When a makeup layer and a model are carried and the model does not wear it, puts it
// back on with the model builder's initModelLayerWithMakeup; no reference is taken or
// dropped. Otherwise nothing changes. A missing model builder is reported and the
// layers stay as they were.
void applyAttachRule();

}  // namespace scene_map
