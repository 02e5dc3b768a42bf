/*
 * Checks how PhysicsQuery turns colliders into flags and finds ground below a point. Ray and
 * sphere queries join the flags of what they touch, and the classification behind them is also
 * tested on single colliders. In these scenes 1 stands for ground, 2 for an exit, 4 for a
 * character and 1024 for anything else solid, while 0 means nothing that counts. The ground tests
 * place floors and compare positions instead. Scene queries follow a player step made after the
 * objects are placed.
 */
#include "gameplay/GameLayers.h"
#include "field/area/AreaTrigger.h"
#include "field/stage/ContactIgnoreMarker.h"
#include "field/stage/PhysicsQuery.h"
#include "field/map/SpawnPoint.h"
#include "states/kindd/KindDCharacter.h"

#include "support/CharacterStubs.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace engine;
using namespace orvane;

Ref<GameObject> Box(const char* name, float x) {
    auto object = GameObject::Create(name);
    object->transform()->set_position(Vector3(x, 0, 0));
    object->AddComponent<BoxCollider>();
    return object;
}

int32_t Flags(const GameObject* self, float length) {
    // The ray starts at x = -2, so a length of 3 ends at x = 1 and one of 12 at x = 10.
    return static_cast<int32_t>(PhysicsQuery::RaycastFlags(self, Vector3(-2, 0, 0), Vector3(1, 0, 0), length));
}

TEST(PhysicsQuery, RayFlagsClassifyWhatTheRayHits) {
    auto self = Box("Self", 0.0f);
    auto selfChild = Box("SelfChild", 0.0f);
    // Passing true keeps the world position, so the child stays in the ray's path together with
    // its parent.
    selfChild->transform()->SetParent(self->transform().get(), true);
    auto character = Box("Character", 3.0f);
    character->AddComponent<testsupport::RecordingCharacter>();
    auto ground = Box("Ground", 6.0f);
    ground->set_layer(GameLayers::Ground());
    auto wall = Box("Wall", 9.0f);
    Player::Step(1);

    EXPECT_EQ(Flags(self.get(), 3.0f), 0) << "self and its children are nothing";
    EXPECT_EQ(Flags(nullptr, 3.0f), 1024) << "without self its colliders count like any other";
    // Ending at x = 4, the ray has passed the character at 3 but not reached the ground at 6; each
    // further 3 units take in one more box and add its flag.
    EXPECT_EQ(Flags(self.get(), 6.0f), 4);
    EXPECT_EQ(Flags(self.get(), 9.0f), 4 | 1);
    EXPECT_EQ(Flags(self.get(), 12.0f), 4 | 1 | 1024);
}

}  // namespace

namespace {

// The smallest concrete kind-D character. Classification goes by its type, so the overrides do
// nothing.
class Soul : public testsupport::CharacterStubs<KindDCharacter> {
public:
    void ReceiveCommand(int32_t) override {}
    void ReceiveMoveInput(const Vector2&) override {}
    int32_t CurrentStateId() const override { return 0; }
    bool IsMachineRunning() const override { return false; }
    void OnHitReceived(const std::shared_ptr<AttackSpec>&) override {}
};

// Several cases give one object two traits, and the expected flag tells which rule wins. A ground
// tag with an exit point gives 1, an exit point with a character gives 2 and not 4, and a ground
// ancestor with an ignore marker gives 1 and not 0. Reordering the checks in the classification
// breaks these cases first.
TEST(PhysicsQuery, ClassificationRulesInOrder) {
    using Make = std::function<Ref<GameObject>()>;
    // An object under Root/parentName.
    const auto child = [](const char* parentName, const char* name) {
        // The extra level matters: an ancestor's name does not count on the topmost object, so a
        // parent without this root would leave the rock at 1024.
        auto root = GameObject::Create("Root");
        auto parent = GameObject::Create(parentName);
        parent->transform()->SetParent(root->transform().get(), true);
        auto object = Box(name, 0.0f);
        object->transform()->SetParent(parent->transform().get(), true);
        return object;
    };
    struct Case {
        const char* name;
        Make make;
        int32_t flags;
    };
    // Some cases add a SpawnPoint without setting Kind; its default counts as an exit, as the 2
    // for the exit point with a character shows.
    const std::vector<Case> cases{
        {"exit tag", [] { auto o = Box("Door", 0.0f); o->set_tag(PhysicsQuery::ExitTag); return o; }, 2},
        {"exit point", [] { auto o = Box("Exit", 0.0f); o->AddComponent<SpawnPoint>()->Kind = 1; return o; }, 2},
        {"arrival point goes on", [] { auto o = Box("Arrival", 0.0f); o->AddComponent<SpawnPoint>()->Kind = SpawnPoint::ArrivalKind; return o; }, 1024},
        {"ground tag before exit", [] { auto o = Box("G", 0.0f); o->set_tag(PhysicsQuery::GroundTag); o->AddComponent<SpawnPoint>(); return o; }, 1},
        {"exit before character", [] { auto o = Box("C", 0.0f); o->AddComponent<SpawnPoint>(); o->AddComponent<testsupport::RecordingCharacter>(); return o; }, 2},
        {"kind-D character", [] { auto o = Box("Soul", 0.0f); o->AddComponent<Soul>(); return o; }, 0},
        {"kind-D parent", [] { auto p = GameObject::Create("SoulRoot"); p->AddComponent<Soul>(); auto o = Box("Part", 0.0f); o->transform()->SetParent(p->transform().get(), true); return o; }, 0},
        {"under the ground ancestor", [&] { return child(PhysicsQuery::GroundAncestorName, "Rock"); }, 1},
        {"named so itself", [&] { return child("Middle", PhysicsQuery::GroundAncestorName); }, 1},
        {"the root never counts", [] {
             // Here the named object is itself the top of the hierarchy, so its name is passed
             // over and the rock falls through to 1024.
             auto root = GameObject::Create(PhysicsQuery::GroundAncestorName);
             auto o = Box("Rock", 0.0f);
             o->transform()->SetParent(root->transform().get(), true);
             return o;
         }, 1024},
        {"ignore marker", [] { auto o = Box("Marked", 0.0f); o->AddComponent<ContactIgnoreMarker>(); return o; }, 0},
        {"ground ancestor before the marker", [&] { auto o = child(PhysicsQuery::GroundAncestorName, "M"); o->AddComponent<ContactIgnoreMarker>(); return o; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<GameObject> object = c.make();
        // The collider is handed over directly, so no frame has to be stepped and boxes left at
        // the origin by earlier cases do not matter. With self null, a 0 cannot come from the self
        // check.
        EXPECT_EQ(static_cast<int32_t>(PhysicsQuery::ClassifyCollider(nullptr, *object->GetComponent<BoxCollider>())), c.flags);
    }
}

}  // namespace

namespace physics_query_ground_test {

using namespace engine;
using namespace orvane;

// A floor on the ground layer whose top is at y = 0.
Ref<GameObject> Floor(const Vector3& centre, const Vector3& size) {
    auto floor = GameObject::Create("Floor");
    floor->set_layer(GameLayers::Ground());
    // The top lies half the height above the centre: -0.5 + 0.5 = 0, or -6.5 + 0.5 = -6 for the
    // low floor.
    floor->transform()->set_position(centre);
    floor->AddComponent<BoxCollider>()->set_size(size);
    return floor;
}

// The search runs from 10 above the point to 5 below it. From y = 4 it covers 14 down to -1 and
// meets the floor at 0; from y = -6 it starts at 4, so a point under the floor is lifted onto it.
TEST(PhysicsQueryGround, SnapsFromTenAboveToFiveBelow) {
    Floor(Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    Player::Step(1);
    struct Case {
        Vector3 from;
        bool found;
        Vector3 to;
    };
    const std::vector<Case> cases{
        {Vector3(1, 4, 1), true, Vector3(1, 0, 1)},
        {Vector3(1, -6, 1), true, Vector3(1, 0, 1)},  // the floor's top is 6 above
        {Vector3(1, -4.5f, 1), true, Vector3(1, 0, 1)},
        {Vector3(20, 4, 0), false, Vector3(20, 4, 0)},  // a hole
    };
    for (const Case& c : cases) {
        Vector3 result;
        EXPECT_EQ(PhysicsQuery::TrySnapToGround(c.from, result), c.found) << c.from.y << " " << c.from.x;
        EXPECT_TRUE(Vector3::Distance(result, c.to) < 1e-3f) << c.from.y << " " << c.from.x;
        // The form without a result flag gives the start position back over a hole, so a caller
        // cannot tell a miss from a point already on the ground.
        EXPECT_TRUE(Vector3::Distance(PhysicsQuery::SnapToGround(c.from), c.to) < 1e-3f);
    }
}

TEST(PhysicsQueryGround, AFloorSixBelowIsNotFound) {
    Floor(Vector3(0, -6.5f, 0), Vector3(10, 1, 10));
    Player::Step(1);
    Vector3 result;
    // From y = 0 the search ends at -5, one unit short of the top at -6.
    EXPECT_FALSE(PhysicsQuery::TrySnapToGround(Vector3(0, 0, 0), result));
    // A miss still writes the result, with the start position.
    EXPECT_EQ(result, Vector3(0, 0, 0));
}

// Both conditions have to hold, the ground layer and the named parent. The floor at x = 10 has
// only the first and the crate at x = 20 only the second, so neither counts even at a point on or
// inside it.
TEST(PhysicsQueryGround, MarkedGroundIsGroundUnderTheMarkerParent) {
    auto marker = GameObject::Create(PhysicsQuery::MarkerParentName);
    auto marked = Floor(Vector3(0, -0.5f, 0), Vector3(2, 1, 2));
    marked->transform()->SetParent(marker->transform().get(), true);
    Floor(Vector3(10, -0.5f, 0), Vector3(2, 1, 2));  // ground, not marked
    auto other = GameObject::Create("Crate");
    other->transform()->set_position(Vector3(20, 0, 0));
    other->transform()->SetParent(marker->transform().get(), true);
    other->AddComponent<BoxCollider>();  // marked, not ground
    Player::Step(1);
    EXPECT_TRUE(PhysicsQuery::IsNearMarkedGround(Vector3(0, 0.4f, 0)));
    EXPECT_FALSE(PhysicsQuery::IsNearMarkedGround(Vector3(0, 1.0f, 0))) << "farther than 0.5";
    EXPECT_FALSE(PhysicsQuery::IsNearMarkedGround(Vector3(10, 0, 0)));
    EXPECT_FALSE(PhysicsQuery::IsNearMarkedGround(Vector3(20, 0, 0)));
}

}  // namespace physics_query_ground_test

namespace physics_query_overlap_test {

using namespace engine;
using namespace orvane;

// Stands in for a kind-D character in the sphere queries, where again its type alone decides.
class OverlapSoul : public testsupport::CharacterStubs<KindDCharacter> {
public:
    void ReceiveCommand(int32_t) override {}
    void ReceiveMoveInput(const Vector2&) override {}
    int32_t CurrentStateId() const override { return 0; }
    bool IsMachineRunning() const override { return false; }
    void OnHitReceived(const std::shared_ptr<AttackSpec>&) override {}
};

// The boxes reach 0.25 from their centres and the groups stand 5 apart, which keeps each sphere to
// its own group.
Ref<GameObject> BoxAt(const char* name, const Vector3& position) {
    auto object = GameObject::Create(name);
    object->transform()->set_position(position);
    object->AddComponent<BoxCollider>()->set_size(Vector3(0.5f, 0.5f, 0.5f));
    return object;
}

TEST(PhysicsQueryOverlap, OverlapFlagsOfWhatTouchesTheSphere) {
    BoxAt("Arrival", Vector3(0, 0, 0))->AddComponent<SpawnPoint>()->Kind = SpawnPoint::ArrivalKind;
    BoxAt("Soul", Vector3(5, 0, 0))->AddComponent<OverlapSoul>();
    auto point = BoxAt("Point", Vector3(10, 0, 0));
    point->GetComponent<BoxCollider>()->set_isTrigger(true);
    point->AddComponent<AreaTrigger>();  // no entry: it would not fire
    auto exit = BoxAt("Exit", Vector3(15, 0, 0));
    exit->AddComponent<SpawnPoint>()->Kind = 1;
    // Its near face is at 15.3 - 0.25 = 15.05, so the sphere around x = 15 touches both wall and
    // exit and the flags of the two are joined.
    BoxAt("Wall", Vector3(15.3f, 0, 0));
    Player::Step(1);
    // Emptied just before the queries, so that the messages looked for below come from them.
    Debug::ClearCaptured();
    const auto flags = [](float x) { return static_cast<int32_t>(PhysicsQuery::OverlapFlags(nullptr, Vector3(x, 0, 0))); };
    EXPECT_EQ(flags(0), 1024) << "an arrival point's area is no exit";
    EXPECT_EQ(flags(5), 0) << "a kind-D character counts nothing";
    EXPECT_EQ(flags(10), 0) << "a trigger that would not fire";
    EXPECT_EQ(flags(15), 2 | 1024);
    EXPECT_EQ(flags(30), 0);
    EXPECT_TRUE(Debug::Contains(LogType::Log, PhysicsQuery::OverlapStartLog));
    // 1026 is 2 + 1024, the joined result at x = 15.
    EXPECT_TRUE(Debug::Contains(LogType::Log, "overlap flags 1026"));
}

}  // namespace physics_query_overlap_test
