/*
 * Puts an attack trigger between two characters in a small physics scene and checks whom it hits,
 * how often, and what it reports through its callbacks. AttackScene builds the rigs and the
 * trigger box; a test changes settings, calls Activate to hand the collider a new AttackSpec,
 * steps the player, and reads the hits recorded on the characters. Settings go in before Activate,
 * because contacts count from then on. The last test uses no scene and checks that copied hit and
 * event records keep their values.
 */
#include "src/foundation/CharacterFixture.h"

#include "foundation/character/AttackHitCollider.h"
#include "foundation/character/EventRecordB.h"
#include "foundation/character/EventRecordC.h"
#include "foundation/character/EventRecordD.h"
#include "foundation/character/HitDefinition.h"
#include "masterdata/tables/BodyTag.h"
#include "src/masterdata/tables10/Fixture.h"

#include <gtest/gtest.h>

namespace chartest {
namespace {

// Two characters side by side and one attack trigger that overlaps both bodies.
struct AttackScene {
    CharacterRig a{"A", Vector3(0, 0, 0)};
    CharacterRig b{"B", Vector3(2, 0, 0)};
    Ref<AttackHitCollider> attack;
    // The AttackSpec receives this same shared object, so the duration written in Activate is the
    // one the collider works with.
    std::shared_ptr<HitDefinition> definition = std::make_shared<HitDefinition>();

    AttackScene() {
        Player::SetFrameRate(60);
        // One physics step per frame: at 60 fps both last 1/60 s. With a longer fixed step some
        // frames would run no physics, and tests that step a single frame could miss the contact.
        Time::set_fixedDeltaTime(1.0f / 60.0f);
        auto go = GameObject::Create("Hitbox");
        go->transform()->set_position(Vector3(1, 0, 0));
        auto box = go->AddComponent<BoxCollider>();
        // Centred at x = 1 and 3 wide, the box spans x from -0.5 to 2.5, which takes in both rig
        // origins at 0 and 2.
        box->set_size(Vector3(3, 1, 1));
        box->set_isTrigger(true);
        // A kinematic body lets the trigger take part in contacts while gravity and collisions
        // leave it where it was placed.
        go->AddComponent<Rigidbody>()->set_isKinematic(true);
        attack = go->AddComponent<AttackHitCollider>();
    }
    // Character a is passed as the attacker, so b is the one expected to be hit. The default
    // duration of 0 stands for an attack that does not re-arm.
    void Activate(float duration = 0.0f) {
        definition->Duration = duration;
        attack->Activate(std::make_shared<AttackSpec>(definition, 0, 0, 0.0f, a.character, nullptr));
    }
};

TEST(AttackHitCollider, HitsTheTargetOnceAndNeverTheAttacker) {
    AttackScene s;
    s.Activate();
    // One second of unbroken overlap: a collider that hit on each contact frame would record many
    // hits here, not one.
    Player::Step(60);
    EXPECT_TRUE(s.a.character->hits.empty());
    ASSERT_EQ(s.b.character->hits.size(), 1u);
    EXPECT_EQ(s.b.character->hits[0]->Attacker.get(), s.a.character.get());
    ASSERT_FALSE(s.attack->TouchedLogs.empty());
    EXPECT_EQ(s.attack->TouchedLogs[0].get(), s.b.log.get());
    EXPECT_TRUE(s.attack->PendingTargets.empty());
}

TEST(AttackHitCollider, ContactsBeforeActivationAreIgnored) {
    AttackScene s;
    Player::Step(5);
    EXPECT_TRUE(s.b.character->hits.empty());
    // The overlap is already five frames old at this point, so the hit has to come from a contact
    // that continues, not from a new entry into the trigger.
    s.Activate();
    Player::Step();
    EXPECT_EQ(s.b.character->hits.size(), 1u);
}

TEST(AttackHitCollider, DefinitionDurationLetsAStayingTargetBeHitAgain) {
    AttackScene s;
    s.Activate(0.5f);
    // 30 frames are exactly 0.5 s, where the second hit has not landed yet. The two frames after
    // that leave room for the log to clear and for the next contact to count.
    Player::Step(30);
    EXPECT_EQ(s.b.character->hits.size(), 1u);
    Player::Step(2);
    EXPECT_EQ(s.b.character->hits.size(), 2u) << "the log was cleared after 0.5 s";
    // Another full second would hold two more periods of 0.5 s, so a repeating timer would bring
    // the count to 4.
    Player::Step(60);
    EXPECT_EQ(s.b.character->hits.size(), 2u) << "the re-arm timer runs once";
}

TEST(AttackHitCollider, TagContactOnlyRunsTheTagReactionsAlone) {
    AttackScene s;
    auto wall = GameObject::Create("Wall");
    wall->set_tag(AttackHitCollider::kContactTag);
    // The wall shares its centre with the hitbox, so the point expected in the callback is (1, 0,
    // 0) for either of them.
    wall->transform()->set_position(Vector3(1, 0, 0));
    wall->AddComponent<BoxCollider>()->set_size(Vector3(0.2f, 0.2f, 0.2f));
    int contacts = 0;
    s.attack->OnTagContact = [&](const Vector3& at, const std::shared_ptr<AttackSpec>& attackSpec) {
        ++contacts;
        EXPECT_EQ(at, Vector3(1, 0, 0));
        EXPECT_TRUE(attackSpec);
    };
    s.attack->SetTagContactOnly(true);
    s.Activate();
    Player::Step();
    // The contact may be reported again while the overlap lasts, so only a lower bound is checked.
    // Character b overlaps the trigger as well and still takes no hit.
    EXPECT_GE(contacts, 1);
    EXPECT_TRUE(s.b.character->hits.empty());
}

TEST(AttackHitCollider, DestroyOnHitEndsTheHitboxAtTheContactTagAndReportsTheEnd) {
    AttackScene s;
    auto wall = GameObject::Create("Wall");
    wall->set_tag(AttackHitCollider::kContactTag);
    wall->transform()->set_position(Vector3(1, 0, 0));
    wall->AddComponent<BoxCollider>()->set_size(Vector3(0.2f, 0.2f, 0.2f));
    std::vector<Vector3> ended;
    s.attack->OnEnded = [&](const Vector3& at) { ended.push_back(at); };
    s.attack->SetDestroyOnHit(true);
    s.Activate();
    // Taken before stepping, because the collider can no longer be asked for its object once it is
    // destroyed. The handle still serves as the key for looking into the target's log.
    const Ref<GameObject> hitbox = s.attack->gameObject();
    Player::Step(2);
    EXPECT_FALSE(s.attack) << "destroyed";
    EXPECT_EQ(ended, (std::vector<Vector3>{Vector3(1, 0, 0)}));
    EXPECT_EQ(s.b.character->hits.size(), 1u) << "the hit in the contact frame still lands";
    EXPECT_EQ(s.b.log->HitIdsOf(hitbox), nullptr) << "a destroyed hitbox leaves the target's log";
    EXPECT_EQ(s.b.log->SourceCount(), 0u);
}

TEST(AttackHitCollider, FriendlyFireFilterInStanceMode) {
    // Body groups by the tag names' part before the first '_'.
    auto tag = [](int32_t id, std::string name) {
        masterdata::BodyTagT t;
        t.Id = id, t.Name = std::move(name);
        return t;
    };
    auto dir = mdtest::DataFolder();
    // Ids 3 and 5 fall into the group "wolf" and id 4 into "bear". That is why attacker 3 spares
    // targets 3 and 5 below but hits target 4.
    auto tags = t10::Host({t10::Table<BodyTag>(dir, {tag(3, "wolf_grey"), tag(4, "bear_brown"), tag(5, "wolf_white")})});
    struct Case {
        bool stance;
        bool attackerPlayerSide, attackerAlly;
        bool targetPlayerSide, targetAlly;
        int attackerTag, targetTag;
        bool hit;
    };
    const Case cases[] = {
        {false, true, false, false, true, 0, 0, true},   // no stance: no filter
        {true, true, false, false, true, 0, 1, false},   // player side never hits party members
        {true, true, false, false, false, 0, 1, true},
        {true, false, true, false, true, 0, 1, false},   // an ally attacker spares allies
        {true, false, false, false, false, 3, 3, false}, // enemy on enemy of the same body group
        {true, false, false, false, false, 3, 5, false}, // other bodies of that group
        {true, false, false, false, false, 3, 4, true},
        {true, false, true, true, false, 0, 1, false},   // an ally never hits the player side
        {true, true, true, true, false, 0, 1, false},    // even when the ally is player-side itself
        {true, true, true, false, false, 0, 1, true},
        {true, false, false, true, false, 0, 0, true},
    };
    for (const Case& k : cases) {
        AttackScene s;
        // Only the attacker's stance mode is set; the target keeps its default, so the filter is
        // driven from the attacking side.
        s.a.character->SetStanceMode(k.stance);
        if (k.attackerPlayerSide) s.a.root->set_tag(CharacterBase::kPlayerSideTag);
        if (k.targetPlayerSide) s.b.root->set_tag(CharacterBase::kPlayerSideTag);
        s.a.character->SetIsAlly(k.attackerAlly);
        s.b.character->SetIsAlly(k.targetAlly);
        s.a.component->Calculator->SetBodyTagId(k.attackerTag);
        s.b.component->Calculator->SetBodyTagId(k.targetTag);
        s.Activate();
        Player::Step(2);
        EXPECT_EQ(s.b.character->hits.size(), k.hit ? 1u : 0u)
            << k.stance << k.attackerPlayerSide << k.attackerAlly << k.targetPlayerSide << k.targetAlly;
        // Each case builds its scene at the same coordinates. A hitbox left over from the previous
        // case would overlap the new bodies, so all three objects go, and the step lets the
        // destruction take effect.
        engine::Object::Destroy(s.a.root.get());
        engine::Object::Destroy(s.b.root.get());
        engine::Object::Destroy(s.attack->gameObjectPtr());
        Player::Step();
    }
}

TEST(HitRecords, CopyConstructorAndCopyFromKeepEveryField) {
    HitDefinition source(Vector3(1, 2, 3), Vector3(4, 5, 6), Vector3(7, 8, 9), 12.5f, 0.5f, 5, 6, 7, true, "Swing", 10.0f,
                         0.5f, true, 14, 15, 16, 17, true, false, 20.0f, 21.0f, true, true, false, true, true);
    HitDefinition copy(source);
    HitDefinition other;
    other.CopyFrom(source);
    for (const HitDefinition* d : {&copy, &other}) {
        EXPECT_EQ(d->VectorA, source.VectorA);
        // The constructor takes its second vector as VectorC and its third as VectorB. The
        // distinct numbers make a swap in either copy path visible.
        EXPECT_EQ(d->VectorB, Vector3(7, 8, 9));
        EXPECT_EQ(d->VectorC, Vector3(4, 5, 6));
        EXPECT_EQ(d->Amount, 12.5f);
        EXPECT_EQ(d->Reference9, "Swing");
        EXPECT_EQ(d->Duration, 0.5f);
        EXPECT_EQ(d->Int17, 17);
        EXPECT_EQ(d->Value21, 21.0f);
        EXPECT_TRUE(d->KindOverride);
        EXPECT_TRUE(d->Flag26);
        EXPECT_FALSE(d->Flag24);
    }

    EventRecordD d;
    EXPECT_EQ(d.Percent, 100);
    EXPECT_EQ(d.Scale, 1.0f);
    d.Set(50, 2.0f, 3);
    // Copied after Set, so the defaults of 100 and 1 cannot pass for copied values.
    EventRecordD dc(d);
    EXPECT_EQ(dc.Percent, 50);
    EXPECT_EQ(dc.Int3, 3);

    EventRecordC c(Vector3(1, 1, 1), 70, 0.5f, "Swing", 4, "", 6);
    EventRecordC cc(c);
    EXPECT_EQ(cc.Percent, 70);
    EXPECT_EQ(cc.Reference4, "Swing");
    EXPECT_EQ(cc.Int7, 6);
    EXPECT_EQ(EventRecordC().Percent, 100);

    EventRecordB b(Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1), "Spark", "Swing", 9);
    EventRecordB bc(b);
    EXPECT_EQ(bc.VectorC, Vector3(0, 0, 1));
    EXPECT_EQ(bc.Int6, 9);
    EXPECT_EQ(bc.Reference4, "Spark");
}

}  // namespace
}  // namespace chartest
