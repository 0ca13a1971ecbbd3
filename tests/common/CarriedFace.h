#pragma once
// A made-up face carried into a scene, alone or worn by a carried model layer, and what
// a leave that lets the makeup slot go must leave of it: the model passes untouched,
// the slot names nothing, and the face lives on only while the model wears it.

#include <gtest/gtest.h>

#include "core/CarrySlot.h"
#include "core/GameState.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace carried_test {

class CarriedFace {
  public:
    explicit CarriedFace(bool onModel) {
        if (onModel) {
            model = engine::Node::create();
            G::Model.carry(model);
        }
        makeup = engine::Node::create();
        if (model) model->addChild(makeup, 100, G::tagLayerMakeup);
        G::MakeupLayer.carry(makeup);
        engine::Director::instance().step();  // the new nodes' own deferred releases
        face = engine::WeakRef<engine::Node>(makeup);
    }

    void expectLetGo() const {
        EXPECT_TRUE(G::Model == model) << "the model layer passes through untouched";
        EXPECT_FALSE(G::MakeupLayer);
        if (model) {
            ASSERT_TRUE(face.get()) << "the model's own share keeps the face";
            EXPECT_EQ(makeup->getReferenceCount(), 1);
            EXPECT_EQ(makeup->getParent(), model);
        } else {
            EXPECT_FALSE(face.get()) << "the global's share was the last";
        }
    }

    // What a test left carried goes with it.
    static void dropAll() {
        G::MakeupLayer.letGo();
        G::Model.letGo();
        engine::Director::instance().step();
    }

    engine::Node* model = nullptr;
    engine::Node* makeup = nullptr;
    engine::WeakRef<engine::Node> face;
};

}  // namespace carried_test
