#include "ChooserFixture.h"

namespace chooser_test {

Recorders& recorders() {
    static Recorders all;
    return all;
}

namespace {

// Every scene a chooser leads to; a fixture selects those of its choosers.
const bool registered = recording::registerRecorders(
    kRecordVariant, recorders().loadings, recorders().scenes,
    {"scene_dress_woman", "scene_dress_man", "scene_dress_ladybro", "scene_map"});

}  // namespace

}  // namespace chooser_test
