// The idle timer: a 1 s count of seconds without a touch, and a listener at every
// frame that holds the count at 0 while a touch is down.

#include "engine/Log.h"
#include "layers/Layer.h"

void Layer::touchIntervalCreate(std::function<void()> callback) {
    countSecondCreate(std::move(callback));
    countSecondListenerCreate();
}

void Layer::touchIntervalRemove() {
    countSecondRemove();
    countSecondListenerRemove();
}

void Layer::countSecondCreate(std::function<void()> callback) {
    if (!callback) {
        engine::logLine("++++++[countSecondCreate] callback is nil+++++++");
        return;
    }
    if (countSecondHandle) return;  // the first callback keeps running
    countSecondHandle = schedule(
        [this, callback = std::move(callback)](double) {
            if (++totalSecond < countSecondInterval) return;
            // Reset first: the callback may stop the timer or remove this layer.
            totalSecond = 0;
            callback();
        },
        1.0);
}

void Layer::countSecondRemove() {
    if (countSecondHandle) stopAction(countSecondHandle.get());
    countSecondHandle.reset();
    totalSecond = 0;
    isTouched = false;
}

void Layer::countSecondListenerCreate() {
    if (countSecondListenerHandle) return;
    countSecondListenerHandle = schedule(
        [this](double) {
            if (isTouched) totalSecond = 0;
        },
        0.01);
}

void Layer::countSecondListenerRemove() {
    if (countSecondListenerHandle) stopAction(countSecondListenerHandle.get());
    countSecondListenerHandle.reset();
    isTouched = false;
}
