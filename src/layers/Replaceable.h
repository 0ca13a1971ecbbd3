#pragma once
// A method that one object may replace with its own version.
//
// Calls made through it (by the engine's entry points, by the dispatch, by scene code)
// always reach the object's current version: its own when it was given one, otherwise
// the class's. The class's version stays callable through classVersion(), and
// restore() gives it back to the object (a kept root given the hooks of a new visit).

#include <functional>
#include <utility>

template <class Signature>
class Replaceable;

template <class R, class... Args>
class Replaceable<R(Args...)> {
  public:
    using Function = std::function<R(Args...)>;

    explicit Replaceable(Function classVersion) : class_(std::move(classVersion)) {}
    Replaceable(const Replaceable&) = delete;
    Replaceable& operator=(const Replaceable&) = delete;

    // Gives this one object its own version; an empty function gives the class's back.
    Replaceable& operator=(Function own) {
        own_ = std::move(own);
        return *this;
    }

    // Runs the object's current version. The function is copied first, so a version
    // that replaces itself while it runs finishes safely.
    R operator()(Args... args) const {
        Function current = own_ ? own_ : class_;
        return current(std::forward<Args>(args)...);
    }

    R classVersion(Args... args) const {
        Function copy = class_;
        return copy(std::forward<Args>(args)...);
    }

    void restore() { own_ = nullptr; }
    bool isReplaced() const { return static_cast<bool>(own_); }

  private:
    Function class_;
    Function own_;
};
