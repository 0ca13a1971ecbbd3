#pragma once
// Intrusive reference counting.
//
// Ownership model: a count holds only the owners the game can see. A parent holds one
// reference to each child, the director holds the running scene, and game code holds
// what it retains explicitly (a carried layer). Running actions, schedules and touch
// registrations never hold their node: they belong to the node and end with it.
// A new object starts at count 1 with one deferred release pending, so an object that
// nobody adds or retains before the frame ends is freed then.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Ref;

// Shared cell that a weak handle reads; cleared when the object dies.
struct WeakCell {
    Ref* object = nullptr;
};

class Ref {
  public:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; the object is deleted when the count reaches zero.
    void release();
    // Drops one reference when the current frame ends.
    Ref* autorelease();
    int getReferenceCount() const { return refCount_; }

    std::shared_ptr<WeakCell> weakCell();

  protected:
    // For an object that its maker holds from the start (RefPtr<T>::adopt): count 1 and
    // no deferred release, so it can be made where the release pool must not be touched,
    // as by a frame drawn on the window's worker thread.
    struct HeldByMaker {};
    explicit Ref(HeldByMaker) {}

  private:
    int refCount_ = 1;
    std::shared_ptr<WeakCell> weak_;
};

// Holds the deferred releases until the end of the frame.
class AutoreleasePool {
  public:
    static AutoreleasePool& instance();
    // What is still pending when the program ends is released then.
    ~AutoreleasePool() { drain(); }
    void add(Ref* object);
    // Runs the pending releases, including those added while draining.
    void drain();
    size_t pending() const { return objects_.size(); }

  private:
    std::vector<Ref*> objects_;
};

// A handle that keeps nothing alive and reads null once its object is gone.
template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(T* object) : cell_(object ? object->weakCell() : nullptr) {}
    T* get() const { return cell_ && cell_->object ? static_cast<T*>(cell_->object) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return get() == nullptr; }
    bool operator==(const WeakRef& other) const { return get() == other.get(); }

  private:
    std::shared_ptr<WeakCell> cell_;
};

// A strong handle: retains on copy, releases on destruction.
template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    // Takes over the reference the object was made with (a Ref made HeldByMaker).
    static RefPtr adopt(T* object) {
        RefPtr held;
        held.object_ = object;
        return held;
    }
    RefPtr& operator=(RefPtr other) {
        std::swap(object_, other.object_);
        return *this;
    }
    ~RefPtr() {
        if (object_) object_->release();
    }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset() { RefPtr().swapWith(*this); }

  private:
    void swapWith(RefPtr& other) { std::swap(object_, other.object_); }
    T* object_ = nullptr;
};

}  // namespace engine
