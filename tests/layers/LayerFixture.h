/*
 * Lets a test drive layers through the engine's own touch dispatch and read back what they asked
 * of their services. SetUp resets the engine and then installs service functions that write into
 * the fixture's members or answer from them. A test registers picture sizes before it creates
 * sprites, builds a scene with runRoot, lists children with addResponder, sends touches through
 * the Director and then looks at the recorded lists. A derived fixture that overrides SetUp calls
 * this one first.
 */
#pragma once
// A fresh engine with the layers' services replaced by recorders: press dimming, the
// transparent-pixel test, alerts and pictures (plain nodes of a registered size).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "layers/ButtonLayer.h"
#include "layers/Layer.h"
#include "layers/LayerServices.h"
#include "layers/SpriteLayer.h"

// Keeps the answer callback as well as the texts, so a test can play the player's choice whenever
// it likes, even after the layer has gone.
struct RecordedAlert {
    std::string title, message, yes, cancel;
    std::function<void(const std::string&)> onAnswer;
};

// The node is a plain pointer and is not kept alive by the record.
struct Dim {
    engine::Node* node;
    bool on;
};

class LayerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();  // the one reset, the layers' services and settings with it
        LayerServices& s = layerServices();
        // Reads the member at the time of the call, so a test can change inBackground after SetUp.
        s.isAppInBackground = [this] { return inBackground; };
        s.setColorDim = [this](engine::Node* node, bool on) { dims.push_back({node, on}); };
        s.transparentHitTest = [this](engine::Node* node, const engine::Vec2& local) {
            // Noted before the answer is worked out, so the question is on record even when no
            // transparentAt is set. In that case the answer is false.
            strictAsked.push_back(local);
            return transparentAt && transparentAt(local);
        };
        s.startAlertView = [this](const std::string& title, const std::string& message,
                                  const std::string& yes, const std::string& cancel,
                                  std::function<void(const std::string&)> onAnswer) {
            alerts.push_back({title, message, yes, cancel, std::move(onAnswer)});
        };
        s.makeSprite = [this](const std::string& path) { return fakePicture(pictures, path); };
        s.makeSpriteFromFrame = [this](const std::string& name) {
            return fakePicture(frames, name);
        };
    }

    // A node of a size standing in for a sprite.
    static engine::Node* picture(double width, double height) {
        engine::Node* node = engine::Node::create();
        node->setContentSize({width, height});
        // Centred like a sprite, so the position a test reads is the picture's middle.
        node->setAnchorPoint({0.5, 0.5});
        return node;
    }

    // A running scene whose root layer takes the engine's touches.
    Layer* runRoot() {
        engine::Scene* scene = runNewScene();
        Layer* root = Layer::create();
        scene->addChild(root);
        // Only the root is fed by the engine; layers added with addResponder get their touches
        // from their parent.
        root->enableTouchDispatching(true);
        return root;
    }

    // A plain layer of a box (placed by its corner) listed as a responder of parent.
    static Layer* addResponder(Layer* parent, const engine::Rect& box, int64_t priority,
                               const std::string& name = "", int z = 0) {
        Layer* layer = Layer::create();
        layer->setName(name);
        layer->setContentSize(box.size);
        layer->setPosition(box.origin);
        parent->addChild(layer, z);
        // Set before the layer is listed, so that the insertion itself finds the right place.
        layer->setTouchPriority(priority);
        parent->addToTouchResponders(layer);
        return layer;
    }

    static void touch(engine::TouchPhase phase, double x, double y) {
        engine::Director::instance().dispatchTouch(phase, {x, y});
    }
    // Both phases go out without a frame between them, so no engine time passes during a tap.
    static void tap(double x, double y) {
        touch(engine::TouchPhase::Began, x, y);
        touch(engine::TouchPhase::Ended, x, y);
    }
    // Objects that only the pool still holds die here, and plain pointers to them must not be used
    // afterwards.
    static void drain() { engine::AutoreleasePool::instance().drain(); }

    static std::vector<std::string> namesOf(const std::vector<Layer*>& layers) {
        std::vector<std::string> names;
        for (Layer* layer : layers) names.push_back(layer->name());
        return names;
    }

    bool inBackground = false;
    std::vector<Dim> dims;
    std::function<bool(const engine::Vec2&)> transparentAt;
    std::vector<engine::Vec2> strictAsked;
    std::vector<RecordedAlert> alerts;
    std::map<std::string, engine::Size> pictures;
    std::map<std::string, engine::Size> frames;

  private:
    static engine::Node* fakePicture(const std::map<std::string, engine::Size>& sizes,
                                     const std::string& name) {
        auto it = sizes.find(name);
        // A name nobody registered gives null, which is how a test plays a missing picture.
        return it == sizes.end() ? nullptr : picture(it->second.width, it->second.height);
    }
};
