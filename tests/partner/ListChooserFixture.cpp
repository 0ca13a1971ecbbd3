/*
 * Registers the scene recorders during static initialisation and hands them the lists that tests
 * read.
 */
#include "ListChooserFixture.h"

namespace list_test {

Recorders& recorders() {
    static Recorders all;
    return all;
}

namespace {

const bool registered = recording::registerRecorders(
    kRecordVariant, recorders().loadings, recorders().scenes, {"scene_dress_woman", "scene_map"});

}  // namespace

}  // namespace list_test
