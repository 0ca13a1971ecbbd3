#pragma once
// The handler fields that scenes give a layer for its touches.

#include <functional>
#include <type_traits>
#include <utility>

class Layer;

// Runs when a touch begins on a layer; its answer decides whether the layer takes the
// touch. A handler that answers nothing (returns void) takes it.
class TouchBeganHandler {
  public:
    TouchBeganHandler() = default;
    TouchBeganHandler(std::nullptr_t) {}

    template <class F,
              class = std::enable_if_t<std::is_invocable_v<F&, Layer*, double, double> &&
                                       !std::is_same_v<std::decay_t<F>, TouchBeganHandler>>>
    TouchBeganHandler(F f) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, Layer*, double, double>>) {
            fn_ = [f = std::move(f)](Layer* sender, double x, double y) mutable {
                f(sender, x, y);
                return true;
            };
        } else {
            fn_ = [f = std::move(f)](Layer* sender, double x, double y) mutable {
                return static_cast<bool>(f(sender, x, y));
            };
        }
    }

    bool operator()(Layer* sender, double x, double y) const {
        auto copy = fn_;
        return copy(sender, x, y);
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }

  private:
    std::function<bool(Layer*, double, double)> fn_;
};

using LayerTouchHandler = std::function<void(Layer* sender, double x, double y)>;
using LayerTapHandler = std::function<void(Layer* sender)>;
