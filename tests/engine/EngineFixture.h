#pragma once
// A fresh engine for every test: no scenes, no listeners, default clock, and a log
// that the test can read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/SimulatedClock.h"
#include "core/World.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Ref.h"
#include "engine/Scene.h"

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        G::resetWorld();
        engine::Platform::instance().setProfile({});
        engine::Platform::instance().setDesignResolutionSize(640, 1136);
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        G::resetWorld();
        engine::setLogSink(nullptr);
    }

    // Starts a scene and returns it; the director owns it.
    engine::Scene* runNewScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        return scene;
    }
    void steps(int n) { simulated::steps(n); }
    double now() const { return engine::Director::instance().getTotalTime(); }

    std::vector<std::string> log;
};
