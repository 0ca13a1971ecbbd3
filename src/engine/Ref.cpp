/*
 * Counts references and deletes an object when release brings the count to zero, with
 * AutoreleasePool holding deferred releases until drain. The destructor clears the weak cell, so
 * outstanding weak handles read null.
 */
#include "engine/Ref.h"

#include <cassert>

namespace engine {

Ref::Ref() {
    AutoreleasePool::instance().add(this);
}

Ref::~Ref() {
    if (weak_) weak_->object = nullptr;
}

void Ref::retain() {
    ++refCount_;
}

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

std::shared_ptr<WeakCell> Ref::weakCell() {
    if (!weak_) {
        weak_ = std::make_shared<WeakCell>();
        weak_->object = this;
    }
    return weak_;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::drain() {
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        // Destructors run by release may add to the pool, so the batch is moved out first and the
        // outer loop repeats until nothing is pending.
        batch.swap(objects_);
        for (Ref* object : batch) object->release();
    }
}

}  // namespace engine
