#pragma once
// The one bench factory: turns a tool table into a paged bench of tools. It gives each
// tool its picture, place, z order, touch priority, shadow, pick-up picture and
// pick-up settings and attaches no behaviour; the stations do that.

#include <functional>

#include "kit/BenchToolEntry.h"
#include "layers/BenchLayer.h"

// The press sound of every bench tool that has none of its own.
inline constexpr const char* kBenchClickSound = "sfx/common/bottom icon click.mp3";

// While it lives, buttons made take the sound as their default press sound; buttons
// made after it take nothing from it.
class PressSoundWhileBuilding {
  public:
    explicit PressSoundWhileBuilding(const char* sound) {
        ButtonLayer::classSettings().defaultTouchSound = sound;
    }
    ~PressSoundWhileBuilding() { ButtonLayer::classSettings().defaultTouchSound.reset(); }
    PressSoundWhileBuilding(const PressSoundWhileBuilding&) = delete;
    PressSoundWhileBuilding& operator=(const PressSoundWhileBuilding&) = delete;
};

// The bench click, for the tools of a bench while it is built.
class BenchClickWhileBuilding : public PressSoundWhileBuilding {
  public:
    BenchClickWhileBuilding() : PressSoundWhileBuilding(kBenchClickSound) {}
};

// A new bench of the canvas width, paged horizontally, clipping off, scrolling on.
// The caller places it and lists it as a responder of its root layer.
BenchLayer* buildBench(const ToolTable& tools, const BenchShape& shape);

// A function that builds a fresh bench from the table each time it is called.
std::function<BenchLayer*()> createBenchFunc(ToolTable tools, BenchShape shape);
