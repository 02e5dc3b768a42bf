/*
 * Checks that highlight settings survive two routes: cloning a live object and loading a prefab
 * from JSON text. The clone test builds an object, moves its settings to chosen values,
 * instantiates it and compares the copy field by field with the source. The content test parses
 * one good prefab and one with bad values, reading fields from the first and both error messages
 * and fallback values from the second. Neither test shares state with the other.
 */
#include <gtest/gtest.h>

#include "HighlightFixture.h"
#include "LookSettings.h"

#include "character/status/StatusSetup.h"
#include "rendering/highlight/HighlightManager.h"
#include "rendering/highlight/HighlightOccluder.h"
#include "rendering/highlight/HighlightTrigger.h"

#include "engine/Engine.h"
#include "engine/serialization/PrefabFile.h"

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>

using namespace orvane;

namespace highlight_fields_test {

using namespace highlight_fixture;
using namespace look_settings;
using engine::GameObject;
using engine::Ref;

// As Same, with a gradient compared by its keys: a clone holds one of its own.
template <class T>
bool Kept(const T& a, const T& b) {
    // Two non-null gradients compare by their keys, otherwise the pointers compare, so null with
    // null is true and null with a set gradient is false. The constexpr branch keeps the
    // dereference from being compiled for field types such as float.
    if constexpr (std::is_same_v<T, std::shared_ptr<engine::Gradient>>) return a && b ? *a == *b : a == b;
    else return Same(a, b);
}

// Matches a fragment anywhere in any one error, so the tests pin the field path or the key phrase
// and not the full wording.
bool HasErrorWith(const engine::LoadReport& report, const std::string& text) {
    return std::any_of(report.errors.begin(), report.errors.end(),
                       [&](const std::string& e) { return e.find(text) != std::string::npos; });
}

TEST(HighlightFields, ACloneKeepsEverySettingOfTheEffectAndThePickingComponents) {
    const Changer change;
    auto hero = MeshObject("Hero", TriangleMesh());
    hero->SetActive(false);  // the clone stays inactive too: no enabling copies a profile over it
    auto centre = GameObject::Create("Centre");
    // Parented under hero so that instantiating hero clones this child too, which the markerCenter
    // check at the end relies on.
    centre->transform()->SetParent(hero->transform(), false);

    auto effect = hero->AddComponent<HighlightEffect>();
// HIGHLIGHT_LOOK applies the given macro to each field it lists. The same list drives the
// comparison below, so a field added there is both changed and checked without edits here. The
// fields set by hand after it need their own matching expectation.
#define CHANGE(f) effect->f = change(effect->f);
    HIGHLIGHT_LOOK(CHANGE)
#undef CHANGE
    effect->outlineGradient->SetKeys({{engine::Color(1, 0, 0, 1), 0.0f}, {engine::Color(0, 0, 1, 1), 1.0f}}, {});
    effect->glowPasses = {{5.0f, 0.5f, engine::Color(0, 0, 1, 1)}};
    // One profile instance serves the effect, the trigger's selectedLook and the manager's
    // selectedHoverLook, so the later checks can all compare against the same pointer.
    effect->profile = engine::ScriptableObject::CreateInstance<HighlightProfile>();
    effect->copyProfileOnEnable = true;
    effect->cameraLayerMask = 4;
    effect->drawWhenInvisible = true;
    effect->renderInReflections = true;
    effect->gpuInstancing = false;
    effect->bakeSkinnedMeshes = false;
    effect->flipInXr = true;
    effect->subMeshMask = 2;
    effect->outlineCompositeTinted = true;
    effect->glowCompositeTinted = true;
    effect->markerCenter = centre->transform();

    auto trigger = hero->AddComponent<HighlightTrigger>();
    trigger->triggerMode = TriggerMode::TriggerVolume;
    trigger->volumeLayers = 1 << 3;
    trigger->pickOrigin = PickOrigin::ScreenCentre;
    trigger->maxPickDistance = 12.0f;
    trigger->clickSelects = true;
    trigger->selectedLook = effect->profile;
    trigger->keepSelectionOnEmptyClick = false;
    auto manager = hero->AddComponent<HighlightManager>();
    manager->hoverHighlight = false;
    manager->pickLayers = 1 << 9;
    manager->minPickDistance = 0.5f;
    manager->clickSelects = true;
    manager->selectedHoverLook = effect->profile;
    manager->exclusiveSelection = true;
    auto occluder = hero->AddComponent<HighlightOccluder>();
    occluder->maskStyle = 1;
    occluder->mode = OccluderMode::Raycast;

    const auto clone = engine::Object::Instantiate(hero);
    const auto copy = clone->GetComponent<HighlightEffect>();
    // Stops the test here if the component is missing, because every comparison below dereferences
    // copy.
    ASSERT_TRUE(copy);
#define EXPECT_KEPT(f) EXPECT_TRUE(Kept(copy->f, effect->f)) << #f;
    HIGHLIGHT_LOOK(EXPECT_KEPT)
#undef EXPECT_KEPT
    EXPECT_NE(copy->outlineGradient, effect->outlineGradient) << "a gradient of its own";
    EXPECT_EQ(copy->glowPasses, effect->glowPasses);
    EXPECT_EQ(copy->profile, effect->profile) << "an asset is shared";
    EXPECT_TRUE(copy->copyProfileOnEnable);
    EXPECT_EQ(copy->cameraLayerMask.value, 4);
    EXPECT_TRUE(copy->drawWhenInvisible && copy->renderInReflections && copy->flipInXr);
    // Both settings must be false for the combined expression to be false, so one check covers the
    // two.
    EXPECT_FALSE(copy->gpuInstancing || copy->bakeSkinnedMeshes);
    EXPECT_EQ(copy->subMeshMask, 2);
    EXPECT_TRUE(copy->outlineCompositeTinted && copy->glowCompositeTinted);
    ASSERT_TRUE(copy->markerCenter);
    // The reference must be remapped during cloning. If it still pointed at the original Centre,
    // its parent would be hero's transform and this would fail.
    EXPECT_EQ(copy->markerCenter->parent(), clone->transform()) << "the clone's own child";

    const auto t = clone->GetComponent<HighlightTrigger>();
    EXPECT_EQ(t->triggerMode, TriggerMode::TriggerVolume);
    // Masks compare by their raw bits: layer 3 is 1 << 3, which is 8.
    EXPECT_EQ(t->volumeLayers.value, 1 << 3);
    EXPECT_EQ(t->pickOrigin, PickOrigin::ScreenCentre);
    EXPECT_FLOAT_EQ(t->maxPickDistance, 12.0f);
    EXPECT_TRUE(t->clickSelects);
    EXPECT_EQ(t->selectedLook, effect->profile);
    EXPECT_FALSE(t->keepSelectionOnEmptyClick);
    const auto m = clone->GetComponent<HighlightManager>();
    EXPECT_FALSE(m->hoverHighlight);
    EXPECT_EQ(m->pickLayers.value, 1 << 9);
    EXPECT_FLOAT_EQ(m->minPickDistance, 0.5f);
    EXPECT_TRUE(m->clickSelects && m->exclusiveSelection);
    EXPECT_EQ(m->selectedHoverLook, effect->profile);
    const auto o = clone->GetComponent<HighlightOccluder>();
    EXPECT_EQ(o->maskStyle, 1);
    EXPECT_EQ(o->mode, OccluderMode::Raycast);
}

TEST(HighlightFields, ContentAuthorsTheSettingsAndBadValuesKeepTheirDefaults) {
    // The ref 3 names the child's transform id, not its object id 2, and it appears before the
    // child is declared, so the reference has to resolve to something later in the text.
    const auto parsed = engine::PrefabFile::Parse(R"({"root": {"id": 1, "name": "Hero", "components": [
        {"type": "HighlightEffect", "fields": {"outline": 0.5, "outlineColor": [1, 0, 0], "outlineQuality": 2,
         "seeThrough": 1, "marker": true, "markerCenter": {"ref": 3},
         "glowPasses": [{"offset": 2, "alpha": 0.5, "color": [0, 0, 1]}],
         "outlineGradient": {"colorKeys": [{"color": [1, 0, 0], "time": 0}, {"color": [0, 0, 1], "time": 1}]}}},
        {"type": "HighlightTrigger", "fields": {"triggerMode": 2, "volumeLayers": 1}},
        {"type": "HighlightManager", "fields": {"pickOrigin": 1, "clickSelects": true, "maxPickDistance": 20}}],
        "children": [{"id": 2, "name": "Centre", "transform": {"id": 3}}]}})",
                                                   "Hero.json");
    ASSERT_TRUE(parsed.prefab && parsed.report.ok());
    const auto effect = parsed.prefab->GetComponent<HighlightEffect>();
    EXPECT_FLOAT_EQ(effect->outline, 0.5f);
    EXPECT_EQ(effect->outlineColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(effect->outlineQuality, HighlightQuality::Blurred);
    EXPECT_EQ(effect->seeThrough, SeeThroughMode::AlwaysWhenOccluded);
    EXPECT_TRUE(effect->marker);
    ASSERT_TRUE(effect->markerCenter);
    EXPECT_EQ(effect->markerCenter->gameObject()->name(), "Centre");
    // The parentheses around the vector keep the preprocessor from splitting the macro argument at
    // the commas inside the braces.
    EXPECT_EQ(effect->glowPasses, (std::vector<GlowPassData>{{2.0f, 0.5f, engine::Color(0, 0, 1, 1)}}));
    ASSERT_TRUE(effect->outlineGradient);
    // Time 1 is where the second key sits, so getting blue shows that the last key was read and
    // not only the red one at time 0.
    EXPECT_EQ(effect->outlineGradient->Evaluate(1.0f), engine::Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(effect->glow, 0.0f) << "left out: the default";
    EXPECT_EQ(parsed.prefab->GetComponent<HighlightTrigger>()->triggerMode, TriggerMode::TriggerVolume);
    const auto manager = parsed.prefab->GetComponent<HighlightManager>();
    EXPECT_EQ(manager->pickOrigin, PickOrigin::ScreenCentre);
    EXPECT_TRUE(manager->clickSelects);
    EXPECT_FLOAT_EQ(manager->maxPickDistance, 20.0f);

    // Three separate faults: a number where a gradient belongs, text where an offset belongs, and
    // six profile entries against a limit of five. All must be reported from a single parse, so
    // the first one may not end the load.
    const auto bad = engine::PrefabFile::Parse(R"({"root": {"name": "Bad", "components": [
        {"type": "HighlightEffect", "fields": {"outlineGradient": 3, "glowPasses": [{"offset": "far"}]}},
        {"type": "StatusSetup", "fields": {"HighlightProfiles": [null, null, null, null, null, null]}}]}})",
                                               "Bad.json");
    // Only the prefab is required here. Unlike the good case, the report is expected to hold
    // errors.
    ASSERT_TRUE(bad.prefab);
    EXPECT_TRUE(HasErrorWith(bad.report, "outlineGradient")) << ::testing::PrintToString(bad.report.errors);
    EXPECT_TRUE(HasErrorWith(bad.report, "glowPasses[0]/offset"));
    EXPECT_TRUE(HasErrorWith(bad.report, "at most 5 profiles"));
    const auto kept = bad.prefab->GetComponent<HighlightEffect>();
    EXPECT_FALSE(kept->outlineGradient);
    // One unreadable offset drops the whole authored list, so the result equals the defaults and
    // not a list with a half-read pass.
    EXPECT_EQ(kept->glowPasses, HighlightEffect::DefaultGlowPasses());
}

}  // namespace highlight_fields_test
