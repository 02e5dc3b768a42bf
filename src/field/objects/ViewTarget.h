#pragma once

#include "engine/core/MonoBehaviour.h"
#include "rx/Subject.h"

namespace orvane {

// A field object the player can look at and use with the interaction button while it is in view.
// A use interacts with the event point on the same object (when there is one), then tells Used,
// which the object's own code may follow.
class ViewTarget : public engine::MonoBehaviour {
public:
    void Use();
    rx::Observable<rx::Unit> Used() const { return used_.AsObservable(); }

private:
    rx::Subject<rx::Unit> used_;
};

}  // namespace orvane
