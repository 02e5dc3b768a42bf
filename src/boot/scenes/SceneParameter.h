#pragma once

namespace orvane {

// What a switch request hands to the new scene's root; this empty one when there is nothing to
// hand over. Kinds of scenes that take more derive their own parameter from it.
class SceneParameter {
public:
    virtual ~SceneParameter() = default;
};

}  // namespace orvane
