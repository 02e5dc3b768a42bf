/*
 * Checks how an effect name is chosen for a character by its kind. Kind B and kind C each have a
 * name of their own, while a plain character and a null or destroyed reference share one non-empty
 * fallback name. The test reads the three names through live calls first and compares the other
 * characters with them, so it depends on no literal name.
 */
#include <gtest/gtest.h>

#include "presentation/effects/EffectPool.h"
#include "src/foundation/CharacterFixture.h"
#include "states/kindb/KindBCharacter.h"
#include "states/kindc/KindCCharacter.h"

#include <set>

using namespace engine;
using namespace orvane;
using chartest::TestCharacterOf;

namespace {

// A subclass of kind B still counts as kind B.
class KindBVariant : public TestCharacterOf<KindBCharacter> {};

// A kind-C character with the hooks its kind leaves to the framework stubbed.
class KindCStub : public TestCharacterOf<KindCCharacter> {
protected:
    void OnHighlightProfileChanging() override {}
    void OnPauseChanged() override {}
    void ApplyHitImpulse(KindCCharacter&, const Ref<CharacterBase>&, const AttackSpec&, int32_t) override {}
    void ApplyHitKnockback(KindCCharacter&, const Ref<CharacterBase>&, float, float, int32_t) override {}
};

template <class T>
Ref<CharacterBase> Make() {
    return GameObject::Create("Character")->AddComponent<T>();
}

TEST(EffectPool, EffectNameForCharacterByKind) {
    const std::string none = EffectPool::EffectNameForCharacter({});
    const std::string kindB = EffectPool::EffectNameForCharacter(Make<TestCharacterOf<KindBCharacter>>());
    const std::string kindC = EffectPool::EffectNameForCharacter(Make<KindCStub>());
    // A set drops duplicates, so a size of 3 means that no two of the names are equal.
    EXPECT_EQ(std::set<std::string>({none, kindB, kindC}).size(), 3u);
    EXPECT_FALSE(none.empty());

    const struct {
        Ref<CharacterBase> character;
        std::string name;
    } cases[] = {
        {Make<KindBVariant>(), kindB},
        {Make<chartest::TestCharacter>(), none},
    };
    for (const auto& c : cases) EXPECT_EQ(EffectPool::EffectNameForCharacter(c.character), c.name);

    // A destroyed character is none.
    auto gone = Make<KindCStub>();
    // The object is gone before the next line runs, with no frame step needed, while gone still
    // exists as a Ref to a dead target.
    Object::DestroyImmediate(gone->gameObject().get());
    EXPECT_EQ(EffectPool::EffectNameForCharacter(gone), none);
}

}  // namespace
