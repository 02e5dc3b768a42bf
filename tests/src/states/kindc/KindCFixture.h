#pragma once
// The kind-C test base: the rig, bundled content, 60 frames a second, no statuses, a ground.
#include "KindCRig.h"

#include "support/GameStateFixture.h"

#include <gtest/gtest.h>

namespace kindctest {

// The kind-C tests: bundled content, 60 frames a second, no statuses, a ground collider.
class KindCTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        gstest::ResetGameState();
        CharacterStatusRegistry::Instance()->Clear();
        Player::SetFrameRate(60);
        ground = MakeGround();
    }
    Ref<GameObject> ground;
};

}  // namespace kindctest
