/*
 * Turns the node tree and engine totals into text, and finds nodes by tag. dumpTree and
 * findVisibleByTag walk depth first in draw order and leave out what lies past the depth limit;
 * dumpState returns the lines of the registered dumper, or none when no dumper is set.
 */
#include "engine/Inspect.h"

#include <sstream>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {
std::function<StateLines()>& dumper() {
    // A static inside the function is built on first use, so a dumper can be registered during
    // static initialisation too.
    static std::function<StateLines()> d;
    return d;
}

void dumpNode(const Node* node, int depth, std::ostringstream& out) {
    // depth counts from 0 for the indent, while the limit counts levels from 1, as the search by
    // tag does.
    if (Node::pastDepthLimit(depth + 1, "dumped")) return;
    const Vec2& p = node->getPosition();
    const Size& s = node->getContentSize();
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << node->className()
        << " tag=" << node->getTag() << " z=" << node->getLocalZOrder()
        << format(" pos=(%.1f,%.1f) size=(%.1f,%.1f) scale=(%.3g,%.3g)", p.x, p.y, s.width,
                  s.height, node->getScaleX(), node->getScaleY())
        << " visible=" << (node->isVisible() ? 1 : 0) << " opacity=" << node->getOpacity();
    std::string picture = node->picturePath();
    if (!picture.empty()) out << " picture=" << picture;
    out << '\n';
    for (const Node* child : node->getChildrenInDrawOrder()) dumpNode(child, depth + 1, out);
}
}  // namespace

void setStateDumper(std::function<StateLines()> d) {
    dumper() = std::move(d);
}

StateLines dumpState() {
    return dumper() ? dumper()() : StateLines{};
}

std::string dumpTree(const Node* root) {
    if (!root) return {};
    std::ostringstream out;
    dumpNode(root, 0, out);
    return out.str();
}

namespace {
Node* findVisibleByTag(Node* node, int tag, int level) {
    // A hidden node ends the search of its whole branch, so a visible child under a hidden parent
    // is not found.
    if (!node->isVisible() || Node::pastDepthLimit(level, "searched")) return nullptr;
    if (node->getTag() == tag) return node;
    // The node itself was tested first, so a parent wins over a descendant with the same tag.
    for (Node* child : node->getChildrenInDrawOrder())
        if (Node* hit = findVisibleByTag(child, tag, level + 1)) return hit;
    return nullptr;
}
}  // namespace

Node* findVisibleByTag(Node* root, int tag) {
    return root ? findVisibleByTag(root, tag, 1) : nullptr;
}

StateLines dumpCounts() {
    const Texture2D::LiveTotals textures = Texture2D::liveTotals();
    const Director::RunningCounts running = Director::instance().countRunning();
    return {
        {"nodes", std::to_string(Node::liveCount())},
        {"textures", std::to_string(textures.textures)},
        {"texture-bytes", std::to_string(textures.bytes)},
        {"actions", std::to_string(running.actions)},
        {"schedules", std::to_string(running.schedules)},
        {"touch-listeners", std::to_string(running.touchListeners)},
    };
}

}  // namespace engine
