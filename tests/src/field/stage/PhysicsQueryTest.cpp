#include "character/GameLayers.h"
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
    Player::Step(1);

    EXPECT_EQ(Flags(self.get(), 3.0f), 0) << "self and its children are nothing";
    EXPECT_EQ(Flags(nullptr, 3.0f), 1024) << "without self its colliders count like any other";
    EXPECT_EQ(Flags(self.get(), 6.0f), 4);
    EXPECT_EQ(Flags(self.get(), 9.0f), 4 | 1);
    EXPECT_EQ(Flags(self.get(), 12.0f), 4 | 1 | 1024);
}

}  // namespace

namespace {

class Soul : public testsupport::CharacterStubs<KindDCharacter> {
public:
    void ReceiveCommand(int32_t) override {}
    void ReceiveMoveInput(const Vector2&) override {}
    int32_t CurrentStateId() const override { return 0; }
    bool IsMachineRunning() const override { return false; }
    void OnHitReceived(const std::shared_ptr<AttackSpec>&) override {}
};

TEST(PhysicsQuery, ClassificationRulesInOrder) {
    using Make = std::function<Ref<GameObject>()>;
    // An object under Root/parentName.
    const auto child = [](const char* parentName, const char* name) {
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
        EXPECT_EQ(static_cast<int32_t>(PhysicsQuery::ClassifyCollider(nullptr, *object->GetComponent<BoxCollider>())), c.flags);
    }
}

}  // namespace
