/*
 * These tests follow a hit from cue text to the target it lands on. CueReader turns JSON into a
 * HitDefinition, an AttackSpec wraps that definition together with the attacker's values, and a
 * HitTargetLog takes the spec along with its source object. The log drops a repeat of the same hit
 * id from the same source, then updates the character's last attack, then calls its listeners. The
 * log tests build specs that differ in hit id alone, because source and id decide whether a hit is
 * accepted.
 */
#include "foundation/hits/AttackSpec.h"
#include "foundation/hits/CharacterExtraData.h"
#include "character/animation/CueReader.h"
#include "foundation/hits/HitTargetLog.h"
#include "foundation/character/EventRecordB.h"
#include "foundation/character/EventRecordC.h"
#include "foundation/character/EventRecordD.h"
#include "foundation/character/HitDefinition.h"

#include "support/CharacterStubs.h"

#include "engine/Engine.h"
#include "engine/core/ListPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Int7 is the field the log files as the hit id, so it is the one value set here; the rest keep
// their defaults.
std::shared_ptr<HitDefinition> Cue(int32_t hitId) {
    auto cue = std::make_shared<HitDefinition>();
    cue->Int7 = hitId;
    return cue;
}

// Kind 1, power 10, rate 1 and no effect list. Each call makes a new object, so two calls with one
// id give distinct pointers, and a log that drops the second must be comparing ids.
std::shared_ptr<AttackSpec> Attack(int32_t hitId) { return std::make_shared<AttackSpec>(Cue(hitId), 1, 10, 1.0f, nullptr, nullptr); }

// The numeric fields get distinct values so that a view reading the wrong one shows up. Note the
// crossed order: Int5 comes out as ParamB and Int6 as ParamA.
TEST(AttackSpec, TakesItsFieldsFromTheCueAndTheKind2FlagForcesKind2) {
    auto cue = std::make_shared<HitDefinition>();
    cue->Int5 = 5, cue->Int6 = 6, cue->Int14 = 14, cue->Value10 = 1.5f;
    cue->Amount = 3.0f, cue->Int7 = 7, cue->Flag8 = true, cue->Int15 = 15, cue->Int16 = 16, cue->Int17 = 17;
    cue->Flag18 = true, cue->Flag19 = true, cue->Value20 = 2.0f, cue->Value21 = 2.5f, cue->Flag24 = true;
    cue->Duration = 0.4f, cue->Flag25 = true, cue->Flag26 = true;
    // The later comparison is by pointer, so the spec has to hold this very list and not a copy of
    // it.
    auto effects = std::make_shared<AttackSpec::EffectList>();
    const AttackSpec spec(cue, 1, 30, 0.75f, nullptr, effects);
    EXPECT_EQ(spec.Power, 30);
    EXPECT_EQ(spec.ParamA, 6);
    EXPECT_EQ(spec.ParamB(), 5);
    EXPECT_EQ(spec.ParamC(), 14);
    EXPECT_EQ(spec.HitKind(), 1);
    EXPECT_EQ(spec.Rate(), 0.75f);
    EXPECT_EQ(spec.RateB(), 1.5f);
    EXPECT_EQ(spec.Effects, effects);
    EXPECT_EQ(spec.DefinitionFloat1(), 3.0f);
    EXPECT_EQ(spec.DefinitionInt1(), 7);
    EXPECT_TRUE(spec.DefinitionFlag1());
    EXPECT_EQ(spec.DefinitionInt2(), 15);
    EXPECT_EQ(spec.ShakeAmount(), 16);
    EXPECT_EQ(spec.HitStopFrames(), 17);
    EXPECT_TRUE(spec.DefinitionFlag2() && spec.DefinitionFlag3() && spec.DefinitionFlag4());
    EXPECT_TRUE(spec.DefinitionFlag5() && spec.DefinitionFlag6());
    EXPECT_EQ(spec.DefinitionFloat2(), 2.0f);
    EXPECT_EQ(spec.DefinitionFloat3(), 2.5f);
    EXPECT_EQ(spec.DefinitionFloat4(), 0.4f);

    // The override beats the kind passed to the constructor: 1 and 7 both come out as 2.
    cue->KindOverride = true;
    EXPECT_EQ(AttackSpec(cue, 1, 0, 0.0f, nullptr, nullptr).HitKind(), 2);
    EXPECT_EQ(AttackSpec(cue, 7, 0, 0.0f, nullptr, nullptr).HitKind(), 2);
    EXPECT_EQ(AttackSpec(cue, 7, 0, 0.0f, nullptr, nullptr).Effects, nullptr) << "a null list stays null";
    EXPECT_THROW(AttackSpec(nullptr, 1, 0, 0.0f, nullptr, nullptr), engine::NullReferenceException);
}

// The arguments are power, ParamB, RateB, ParamA and kind, in that order. Such a spec has no
// definition, so its cue views must answer zero or false instead of reaching through the null
// pointer. Effects is an empty list here, whereas the constructor leaves a null list null.
TEST(AttackSpec, FromValuesAnswersEveryCueViewWithZero) {
    auto spec = AttackSpec::FromValues(4, 5, 0.5f, 2, 3, nullptr);
    EXPECT_EQ(spec->Power, 4);
    EXPECT_EQ(spec->ParamB(), 5);
    EXPECT_EQ(spec->RateB(), 0.5f);
    EXPECT_EQ(spec->ParamA, 2);
    EXPECT_EQ(spec->HitKind(), 3);
    EXPECT_EQ(spec->ParamC(), 0);
    EXPECT_EQ(spec->Rate(), 0.0f);
    ASSERT_NE(spec->Effects, nullptr);
    EXPECT_TRUE(spec->Effects->empty());
    EXPECT_EQ(spec->Definition, nullptr);
    EXPECT_EQ(spec->DefinitionFloat1(), 0.0f);
    EXPECT_EQ(spec->DefinitionInt1(), 0);
    EXPECT_FALSE(spec->DefinitionFlag1() || spec->DefinitionFlag2() || spec->DefinitionFlag3() ||
                 spec->DefinitionFlag4() || spec->DefinitionFlag5() || spec->DefinitionFlag6());
    EXPECT_EQ(spec->DefinitionInt2() + spec->HitStopFrames() + spec->ShakeAmount(), 0);
    EXPECT_EQ(spec->DefinitionFloat2() + spec->DefinitionFloat3() + spec->DefinitionFloat4(), 0.0f);

    CharacterExtraData extra;
    // The damage is passed separately from the spec: LastDamage becomes 9 although Power is 4. The
    // null effect list leaves Effects empty.
    extra.RecordHit(9, spec->ParamB(), spec->Rate(), spec->RateB(), spec->ParamA, spec->HitKind(), nullptr,
                    Vector3(1, 2, 3));
    EXPECT_EQ(extra.LastDamage, 9);
    EXPECT_EQ(extra.LastParamB, 5);
    EXPECT_EQ(extra.LastParamA, 2);
    EXPECT_EQ(extra.LastHitKind, 3);
    EXPECT_EQ(extra.LastRateB, 0.5f);
    EXPECT_EQ(extra.LastHitPoint, Vector3(1, 2, 3));
    EXPECT_TRUE(extra.Effects.empty());
}

// Keeps each delivered attack in order, so the size of the list counts the calls. The log is
// handed a plain pointer, so a listener has to stay alive for as long as it is registered.
struct Listener : IHitListener {
    std::vector<std::shared_ptr<AttackSpec>> hits;
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override { hits.push_back(attack); }
};

TEST(HitTargetLog, AcceptsEachHitIdOncePerSourceAndTellsEachListenerOnce) {
    auto target = GameObject::Create("Target");
    target->transform()->set_position(Vector3(5, 0, 0));
    auto log = target->AddComponent<HitTargetLog>();
    auto attacker = GameObject::Create("Attacker");
    attacker->transform()->set_position(Vector3(1, 2, 3));
    auto box = GameObject::Create("Box");
    Listener listener;
    log->AddListener(&listener);
    // Registered twice on purpose: the first accepted hit must still produce one call, not two.
    log->AddListener(&listener);
    EXPECT_EQ(log->TargetObject(), target);

    auto first = Attack(1);
    log->OnHit(first, attacker);
    log->OnHit(Attack(1), attacker);
    EXPECT_EQ(listener.hits.size(), 1u) << "one id, one source, one listener: one call";
    // Target and attacker stand at different places, so this tells the source's position from the
    // target's.
    EXPECT_EQ(first->HitPoint(), Vector3(1, 2, 3)) << "the source's position";
    log->OnHit(Attack(2), attacker);
    // Id 1 again, but from another source, so it counts as new. The calls so far are id 1 and id 2
    // from the attacker and id 1 from the box, which makes three.
    log->OnHit(Attack(1), box);
    EXPECT_EQ(listener.hits.size(), 3u);
    EXPECT_EQ(*log->HitIdsOf(attacker), (std::vector<int32_t>{1, 2}));

    log->RemoveListener(&listener);
    // Id 3 is new for this source and would have been delivered, so an unchanged count proves the
    // removal.
    log->OnHit(Attack(3), attacker);
    EXPECT_EQ(listener.hits.size(), 3u);
}

// Notes the character's last attack as each hit is handed on.
struct LastAttackProbe : IHitListener {
    // Reads the character during the callback and ignores the argument. If the log called its
    // listeners before storing the attack, the first entry would not be the first attack.
    Ref<CharacterBase> character;
    std::vector<std::shared_ptr<AttackSpec>> seen;
    void OnHitReceived(const std::shared_ptr<AttackSpec>&) override { seen.push_back(character->LastAttack); }
};

TEST(HitTargetLog, EachAcceptedHitBecomesItsCharactersLastAttackBeforeTheListenersHearIt) {
    auto target = GameObject::Create("Target");
    auto character = target->AddComponent<testsupport::RecordingCharacter>();
    auto body = GameObject::Create("Body");
    body->transform()->SetParent(target->transform().get());
    auto log = body->AddComponent<HitTargetLog>();  // a log below the character counts for it too
    auto attacker = GameObject::Create("Attacker");
    LastAttackProbe probe;
    probe.character = character;
    log->AddListener(&probe);

    auto first = Attack(1);
    log->OnHit(first, attacker);
    EXPECT_EQ(character->LastAttack, first);
    log->OnHit(Attack(1), attacker);
    EXPECT_EQ(character->LastAttack, first) << "a repeat is not received";
    auto second = Attack(2);
    log->OnHit(second, attacker);
    EXPECT_EQ(character->LastAttack, second) << "replaced by each hit";
    // Three hits were sent but two entries are expected, since the repeated id reaches neither the
    // character nor the listener.
    EXPECT_EQ(probe.seen, (std::vector<std::shared_ptr<AttackSpec>>{first, second}));
    log->RemoveListener(&probe);

    // A log without a character still accepts hits.
    auto crate = GameObject::Create("Crate")->AddComponent<HitTargetLog>();
    crate->OnHit(Attack(1), attacker);
    EXPECT_EQ(crate->HitIdsOf(attacker)->size(), 1u);
}

TEST(HitTargetLog, ClearingASourceDropsItsEntryAndReturnsItsListToThePool) {
    auto log = GameObject::Create("Target")->AddComponent<HitTargetLog>();
    Listener listener;
    log->AddListener(&listener);
    auto box = GameObject::Create("Box");
    auto other = GameObject::Create("Other");
    log->OnHit(Attack(1), box);
    log->OnHit(Attack(1), other);
    // The pool is shared beyond this log, so the count is taken while both lists are in use and
    // compared as a difference.
    const size_t pooled = engine::ListPool<int32_t>::CountInactive();

    log->Clear(box);
    EXPECT_EQ(log->HitIdsOf(box), nullptr);
    EXPECT_EQ(log->SourceCount(), 1u) << "no empty entry stays behind";
    EXPECT_EQ(engine::ListPool<int32_t>::CountInactive(), pooled + 1);
    log->Clear(box);  // nothing left to clear
    log->OnHit(Attack(1), box);
    // Two hits before the clear and one after it: with its entry gone, the box may land id 1
    // again.
    EXPECT_EQ(listener.hits.size(), 3u) << "hit again after the clear";

    // A destroyed source keeps its own entry: it is told apart from every other source.
    engine::Object::DestroyImmediate(box.get());
    auto later = GameObject::Create("Later");
    // Id 1 is chosen because the destroyed box's entry already holds it. If the new object were
    // matched to that entry, the hit would be dropped and the count would stay at 3.
    log->OnHit(Attack(1), later);
    EXPECT_EQ(listener.hits.size(), 4u);
    log->Release();
    EXPECT_EQ(log->SourceCount(), 0u);
    EXPECT_TRUE(log->Listeners().empty());
}

// JSON keys map to fields with unlike names, such as detached to WindowFlag, rehitDelay to
// Duration and shake to Int16. An absent component stays zero, so the offset without z reads as
// (1, 2, 0), and an unknown key is skipped even when its value is nested.
TEST(CueReader, ReadsTheKeysItKnowsAndKeepsDefaultsForTheRest) {
    std::string error;
    auto hit = CueReader::Read<HitDefinition>(
        R"({"offset": {"x": 1, "y": 2}, "size": {"x": 1, "y": 1, "z": 2}, "endTime": 0.6, "hitId": 3,
            "stateName": "Anim060", "detached": true, "rehitDelay": 0.25, "kind2": true, "shake": -4,
            "comment": ["ignored", {"deep": 1}]})",
        error);
    ASSERT_TRUE(hit) << error;
    EXPECT_EQ(hit->VectorA, Vector3(1, 2, 0));
    EXPECT_EQ(hit->VectorB, Vector3(1, 1, 2));
    EXPECT_FLOAT_EQ(hit->Value4, 0.6f);
    EXPECT_EQ(hit->Int7, 3);
    EXPECT_EQ(hit->Reference9, "Anim060");
    EXPECT_TRUE(hit->WindowFlag);
    EXPECT_EQ(hit->Duration, 0.25f);
    EXPECT_TRUE(hit->KindOverride);
    EXPECT_EQ(hit->Int16, -4);
    EXPECT_FALSE(hit->Flag22);

    auto effect = CueReader::Read<EventRecordB>(R"({"effectName": "Spark", "stateName": "Anim060", "attach": true})", error);
    ASSERT_TRUE(effect) << error;
    EXPECT_EQ(effect->Reference4, "Spark");
    // This integer field accepts a boolean, with true stored as 1, as well as a plain number, as
    // the next check shows.
    EXPECT_EQ(effect->Int6, 1);
    EXPECT_EQ(CueReader::Read<EventRecordB>(R"({"attach": 0})", error)->Int6, 0);

    auto sound = CueReader::Read<EventRecordC>(R"({"soundName": "se_swing", "volume": 80, "ratio": 1.5})", error);
    ASSERT_TRUE(sound) << error;
    EXPECT_EQ(sound->Reference6, "se_swing");
    EXPECT_EQ(sound->Percent, 80);
    EXPECT_EQ(sound->Scale, 1.5f);
    EXPECT_EQ(sound->Int7, 0);

    // An empty object is a valid cue, and the defaults it leaves are not all zero.
    auto value = CueReader::Read<EventRecordD>("{}", error);
    ASSERT_TRUE(value) << error;
    EXPECT_EQ(value->Percent, 100);
    EXPECT_EQ(value->Scale, 1.0f);
}

TEST(CueReader, TextThatIsNoValidCueGivesNoRecordAndAReason) {
    // The cases run from text that does not parse, through JSON that is not an object, to values
    // of the wrong type or range. 3000000000 exceeds the int32 maximum of 2147483647, and 1e300
    // fits a double but not a float, whose limit is about 3.4e38.
    const char* bad[] = {
        "",
        "not json",
        "[1, 2]",
        "\"Anim060\"",
        R"({"hitId": 1)",
        R"({"hitId": "1"})",
        R"({"hitId": 1.5})",
        R"({"hitId": 3000000000})",
        R"({"endTime": 1e999})",
        R"({"endTime": 1e300})",
        R"({"offset": [1, 2, 3]})",
        R"({"offset": {"x": "1"}})",
        R"({"detached": 1})",
        R"({"stateName": 5})",
    };
    for (const char* text : bad) {
        // Made anew for each text, so a reason left by an earlier case cannot satisfy the check.
        std::string error;
        EXPECT_EQ(CueReader::Read<HitDefinition>(text, error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
}  // namespace orvane
