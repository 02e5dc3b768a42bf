/*
 * Runs each highlight sample component in a small scene: the test attaches the sample, feeds it
 * clicks or keys where it needs them, steps the player and reads what changed on the effect, the
 * labels, the log or the recorded audio. The key and label tests step a frame after the setup, so
 * that the sample has its references or texts before the checks. Presses take effect only in the
 * next step, and a key must be released for a frame before it can count as pressed again.
 */
#include <gtest/gtest.h>

#include "../PickingFixture.h"

#include "rendering/highlight/samples/HighlightEventsSample.h"
#include "rendering/highlight/samples/HighlightHitSample.h"
#include "rendering/highlight/samples/LabelTextSample.h"
#include "rendering/highlight/samples/SelectionKeysSample.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "ui/tmp/TMP_Text.h"

#include <algorithm>
#include <string>

using namespace orvane;

namespace highlight_samples_test {

using namespace picking_fixture;
using engine::Player;


TEST(HighlightSamplesTest, AClickFlashesOnlyAnObjectWithAnEffectAndPlaysTheClipThere) {
    PickScene s;
    auto lit = s.Box("Lit", {-2, 0, 10});
    // Has a collider but no effect, so the click can land on it and still must do nothing.
    auto bare = s.Box("Bare", {2, 0, 10}, false);
    auto sample = GameObject::Create("Sample")->AddComponent<HighlightHitSample>();
    sample->hitSound = engine::AudioClip::Create("Hit", 4410, 1, 44100);
    // The record is static, so calls made earlier would otherwise be counted below.
    engine::AudioSource::ClearRecorded();

    s.PointAt({2, 0, 10});
    s.Click();
    // The bare box is clicked first, while both the record and the flash are still untouched.
    EXPECT_TRUE(engine::AudioSource::Recorded().empty());
    EXPECT_FALSE(PickScene::EffectOf(lit)->flashActive);

    s.PointAt({-2, 0, 10});
    s.Click();
    const auto& calls = engine::AudioSource::Recorded();
    // Asserting exactly one call also guarantees that the search below finds an element to
    // dereference.
    ASSERT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const engine::AudioSourceCall& c) { return c.operation == "PlayClipAtPoint"; }),
              1);
    const auto& call = *std::find_if(calls.begin(), calls.end(), [](const engine::AudioSourceCall& c) {
        return c.operation == "PlayClipAtPoint";
    });
    EXPECT_EQ(call.clipName, "Hit");
    EXPECT_FLOAT_EQ(call.volume, 1.0f);
    // The box is centred at z = 10 and the hit lies half a unit nearer to the camera, on its front
    // face.
    EXPECT_NEAR(call.position.z, 9.5f, 1e-3f);
    const auto effect = PickScene::EffectOf(lit);
    EXPECT_TRUE(effect->flashActive);
    EXPECT_TRUE(effect->flashPosition == call.position);
}

TEST(HighlightSamplesTest, NumberKeysSelectToggleAndUnselectInThatOrder) {
    PickScene s;
    auto manager = GameObject::Create("Manager")->AddComponent<HighlightManager>();
    EventLog log;
    // The handler keeps a pointer to log, so log must outlive the manager's use of it; the manager
    // is destroyed at the end of the test, before log goes out of scope.
    manager->AddBeforeHighlightHandler(log.Handler("select"));
    auto target = s.Box("Target", {0, 0, 10});
    auto sample = GameObject::Create("Keys")->AddComponent<SelectionKeysSample>();
    sample->target = target->transform();
    Player::Step();
    // The test never assigns the manager: the sample has found it by the end of the first frame.
    ASSERT_EQ(sample->manager, manager);
    const auto effect = PickScene::EffectOf(target);

    s.Press(inputsys::Key::Digit1);
    Player::Step();
    EXPECT_TRUE(effect->isSelected);
    s.Release(inputsys::Key::Digit1);
    Player::Step();
    s.Press(inputsys::Key::Digit1);
    Player::Step();
    // The second press of 1 adds no entry, so the list still holds only the first selection.
    EXPECT_EQ(log.names, std::vector<std::string>{"select:Target"}) << "selected already: nothing asked";
    s.Release(inputsys::Key::Digit1);
    Player::Step();

    // All three in one frame: select (no change), toggle off, unselect (nothing left).
    for (const auto k : {inputsys::Key::Digit1, inputsys::Key::Digit2, inputsys::Key::Digit3}) s.Press(k);
    // The order shows in the result: handled as 1, 3, 2, the toggle would come last and select the
    // target again.
    Player::Step();
    EXPECT_FALSE(effect->isSelected);
    EXPECT_TRUE(HighlightManager::SelectedEffects.empty());
    engine::Object::DestroyImmediate(manager->gameObject().get());
}

TEST(HighlightSamplesTest, KeysFlashTheEffectAndRecolourItsGlowFromTheSeededRandom) {
    PickScene s;
    auto go = s.Box("Lit", {0, 0, 10});
    auto sample = go->AddComponent<HighlightEventsSample>();
    Player::Step();
    const auto effect = PickScene::EffectOf(go);
    ASSERT_EQ(sample->effect, effect);
    // The sample has registered exactly one handler with the effect.
    EXPECT_EQ(effect->beforeHighlightStart.size(), 1u);
    effect->SetHighlighted(true);
    EXPECT_TRUE(effect->highlighted) << "the sample never vetoes";
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, std::string(HighlightEventsSample::StartedText)));
    effect->SetHighlighted(false);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, std::string(HighlightEventsSample::EndedText)));

    (*s.keyboard)[inputsys::Key::F].Press();
    Player::Step();
    EXPECT_TRUE(effect->flashActive);
    EXPECT_TRUE(effect->activeFlashColor == engine::Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(effect->activeFlashDuration, 0.2f);
    EXPECT_FLOAT_EQ(effect->activeFlashIntensity, 1.0f);

    // The expected colour is drawn first, then the same seed is set again so that the sample draws
    // the same three numbers. This holds only if the sample takes red, green and blue in that
    // order and nothing else draws in between.
    engine::Random::InitState(1234);
    const float r = engine::Random::value(), g = engine::Random::value(), b = engine::Random::value();
    engine::Random::InitState(1234);
    (*s.keyboard)[inputsys::Key::C].Press();
    Player::Step();
    const engine::Color expected(r, g, b, 1.0f);
    for (const auto& pass : effect->glowPasses) EXPECT_TRUE(pass.color == expected);
    EXPECT_TRUE(effect->glowBlurredColor == expected);
}

TEST(HighlightSamplesTest, LabelsGetTheirTextsAtStart) {
    auto sample = GameObject::Create("Labels")->AddComponent<LabelTextSample>();
    // Pointers to the sample's own fields, so that the loop can fill them before the first frame
    // reads them.
    Ref<ui::TextMeshPro>* labels[] = {&sample->label1, &sample->label2, &sample->label3};
    for (int i = 0; i < 3; ++i)
        *labels[i] = GameObject::Create("Label" + std::to_string(i))->AddComponent<ui::TextMeshPro>();
    Player::Step();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*labels[i])->text(), LabelTextSample::LabelTexts[i]);
        // The sample's arrays keep the order of label1 to label3, which pairs each label with its
        // text.
        EXPECT_EQ(sample->labels[i], *labels[i]);
        EXPECT_EQ(sample->texts[i], LabelTextSample::LabelTexts[i]);
    }
}

}  // namespace highlight_samples_test
