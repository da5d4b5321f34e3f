#pragma once

#include "platform/gpu/DisplayObject.h"

namespace vesko {

/// A listener for buttons that are yet to be made, or none: `{this, &Panel::onButton}` or `{this, [](Event&) {...}}`.
/// It is added for `DisplayEvent::TRIGGERED` as if by its owner, who can remove it in the usual way.
class TriggerHandler {
public:
    TriggerHandler() = default;

    template <class T, class Operation>
    TriggerHandler(T* owner, Operation operation)
        : _attach([weakOwner = Weak<T>(owner), operation](DisplayObject& button) {
              if (T* living = weakOwner.get()) {
                  button.addEventListener(DisplayEvent::TRIGGERED, living, operation);
              }
          }) {}

    void attachTo(DisplayObject& button) const {
        if (_attach) {
            _attach(button);
        }
    }

private:
    std::function<void(DisplayObject&)> _attach;
};

} // namespace vesko
