#pragma once

#include "engine/core/MonoBehaviour.h"
#include "rx/Subject.h"

namespace orvane {

// A field object the player can look at and use with the interaction button while it is in view.
// What a use does belongs to the object's own code, which follows Used.
class ViewTarget : public engine::MonoBehaviour {
public:
    void Use() { used_.OnNext(rx::Unit{}); }
    rx::Observable<rx::Unit> Used() const { return used_.AsObservable(); }

private:
    rx::Subject<rx::Unit> used_;
};

}  // namespace orvane
