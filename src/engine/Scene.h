#pragma once
// A scene: the node that the director runs. Its only child is, by the game's
// convention, the root layer.

#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {

class Scene : public Node {
  public:
    static Scene* create();
    Scene();
    std::string className() const override { return "Scene"; }

    // The scene module that made this scene (for the runner's `dump scene`).
    const std::string& getModuleName() const { return moduleName_; }
    void setModuleName(std::string name) { moduleName_ = std::move(name); }

    // The optional advertising event method that the ad callback looks for.
    std::function<void(const std::string&)> adEventHandler;

    virtual bool isTransition() const { return false; }

  private:
    std::string moduleName_;
};

}  // namespace engine
