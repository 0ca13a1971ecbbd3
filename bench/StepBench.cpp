// One director step over a large tree in which every node runs actions.

#include <benchmark/benchmark.h>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

using namespace engine;

static void BM_StepTreeWithActions(benchmark::State& state) {
    Director& director = Director::instance();
    director.reset();
    Scene* scene = Scene::create();
    director.runWithScene(scene);
    const int total = static_cast<int>(state.range(0));
    // A hundred branches of a hundred leaves: depth matters for the event and
    // transform walks, breadth for the action pass.
    for (int b = 0; b < total / 100; ++b) {
        Node* branch = Node::create();
        scene->addChild(branch);
        branch->runAction(RepeatForever::create(RotateBy::create(1.0, 90)));
        for (int l = 0; l < 99; ++l) {
            Node* leaf = Node::create();
            branch->addChild(leaf, l % 7, l);
            leaf->runAction(RepeatForever::create(
                Sequence::createWith(MoveBy::create(0.5, Vec2(10, 0)), ScaleTo::create(0.25, 1.5),
                                     DelayTime::create(0.005), CallFunc::create([] {}))));
        }
    }
    director.step();
    for (auto _ : state) director.step();
    state.SetItemsProcessed(state.iterations() * total);
    director.reset();
}
BENCHMARK(BM_StepTreeWithActions)->Arg(10000)->Unit(benchmark::kMicrosecond);
