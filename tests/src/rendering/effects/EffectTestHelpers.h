#pragma once
// Helpers shared by the effect component tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace orvane::effect_test_helpers {

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance,
                       const std::string& what = {}) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The live clones of a prefab, by name, inactive ones included.
inline std::vector<engine::Ref<engine::GameObject>> ClonesOf(const std::string& name) {
    std::vector<engine::Ref<engine::GameObject>> out;
    for (const auto& t : engine::Object::FindObjectsOfType<engine::Transform>(true))
        if (t->gameObjectPtr()->name() == name + "(Clone)") out.push_back(t->gameObject());
    return out;
}

}  // namespace orvane::effect_test_helpers
