/*
 * Compares two vectors one component at a time within a tolerance, printing the whole actual
 * vector when a component is off.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace mathtest {

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString();
}

}  // namespace mathtest
