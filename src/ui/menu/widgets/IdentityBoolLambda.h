#pragma once

namespace orvane {

// The shared predicate that passes only true values of a boolean stream.
struct IdentityBoolLambda {
    static bool Invoke(bool value) { return value; }
    bool operator()(bool value) const { return value; }
};

}  // namespace orvane
