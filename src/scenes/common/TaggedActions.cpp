/*
 * Builds delayed calls as one tagged sequence of a delay and a function call, and cancels them by
 * stopping actions until the node has none left with that tag.
 */
#include "scenes/common/TaggedActions.h"

#include "engine/Action.h"
#include "engine/Node.h"

namespace navigation {

engine::Action* after(double seconds, std::function<void()> fn, int tag) {
    engine::Action* action = engine::Sequence::createWith(engine::DelayTime::create(seconds),
                                                          engine::CallFunc::create(std::move(fn)));
    action->setTag(tag);
    return action;
}

void stopTagged(engine::Node* node, int tag) {
    while (node->getActionByTag(tag)) node->stopActionByTag(tag);
}

}  // namespace navigation
