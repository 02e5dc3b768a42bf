#pragma once

#include "rx/Disposable.h"

#include <functional>
#include <memory>
#include <vector>

namespace orvane {

// One shop visit: the stream subscriptions it holds and the callback that reports its end.
class ShopController {
public:
    std::function<void()> CloseCallback;
    std::vector<rx::Disposable> Subscriptions;

    // Ends the visit: the close callback runs once and is forgotten.
    void Close();
    // Disposes every subscription and empties the list.
    void DisposeSubscriptions();
};

}  // namespace orvane
