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
    if (countSecondHandle_) return;  // the first callback keeps running
    countSecondHandle_ = schedule(
        [this, callback = std::move(callback)](double) {
            if (++totalSecond_ < countSecondInterval_) return;
            // Reset first: the callback may stop the timer or remove this layer.
            totalSecond_ = 0;
            callback();
        },
        1.0);
}

void Layer::countSecondRemove() {
    if (countSecondHandle_) stopAction(countSecondHandle_.get());
    countSecondHandle_.reset();
    totalSecond_ = 0;
    isTouched_ = false;
}

void Layer::countSecondListenerCreate() {
    if (countSecondListenerHandle_) return;
    countSecondListenerHandle_ = schedule(
        [this](double) {
            if (isTouched_) totalSecond_ = 0;
        },
        0.01);
}

void Layer::countSecondListenerRemove() {
    if (countSecondListenerHandle_) stopAction(countSecondListenerHandle_.get());
    countSecondListenerHandle_.reset();
    isTouched_ = false;
}
