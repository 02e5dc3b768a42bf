/*
 * Casts one ray of growing length along a row of boxes and checks which flags the hits add up to.
 */
#include "character/GameLayers.h"
#include "field/PhysicsQuery.h"

#include "../../support/CharacterStubs.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace orvane;

// The collider keeps its default unit size, so a box at x = 3 spans 2.5 to 3.5.
Ref<GameObject> Box(const char* name, float x) {
    auto object = GameObject::Create(name);
    object->transform()->set_position(Vector3(x, 0, 0));
    object->AddComponent<BoxCollider>();
    return object;
}

// The ray starts at x = -2, so a length of 6 ends at x = 4.
int32_t Flags(const GameObject* self, float length) {
    return static_cast<int32_t>(PhysicsQuery::RaycastFlags(self, Vector3(-2, 0, 0), Vector3(1, 0, 0), length));
}

TEST(PhysicsQuery, RayFlagsClassifyWhatTheRayHits) {
    auto self = Box("Self", 0.0f);
    auto selfChild = Box("SelfChild", 0.0f);
    selfChild->transform()->SetParent(self->transform().get(), true);
    auto character = Box("Character", 3.0f);
    character->AddComponent<testsupport::RecordingCharacter>();
    auto ground = Box("Ground", 6.0f);
    ground->set_layer(GameLayers::Ground());
    auto wall = Box("Wall", 9.0f);
    // One frame runs before the queries, after the boxes have been placed.
    Player::Step(1);

    // The ends lie at x = 1, 4, 7 and 10, so each longer ray takes in one more box: the character
    // adds 4, the ground 1, and the wall 1024.
    EXPECT_EQ(Flags(self.get(), 3.0f), 0) << "self and its children are nothing";
    EXPECT_EQ(Flags(nullptr, 3.0f), 1024) << "without self its colliders count like any other";
    EXPECT_EQ(Flags(self.get(), 6.0f), 4);
    EXPECT_EQ(Flags(self.get(), 9.0f), 4 | 1);
    EXPECT_EQ(Flags(self.get(), 12.0f), 4 | 1 | 1024);
}

}  // namespace
