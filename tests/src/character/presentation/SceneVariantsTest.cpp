/*
 * Checks that a SceneObjectRegistry collects the variant toggles of a scene and, on a changed
 * variant, activates the objects that list it and deactivates those that don't. Toggle builds the
 * objects, Initialize gathers them, and Notify passes the variant on to them.
 */
#include "character/presentation/SceneObjectRegistry.h"
#include "character/presentation/VariantTarget.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane {
namespace {

using namespace engine;

// The toggle is added while its object is still active; the requested state is set last.
Ref<VariantObjectToggle> Toggle(const char* name, std::vector<int32_t> variants, bool active = true) {
    auto object = GameObject::Create(name);
    auto toggle = object->AddComponent<VariantObjectToggle>();
    toggle->Variants = std::move(variants);
    object->SetActive(active);
    return toggle;
}

TEST(SceneObjectRegistry, AChangedVariantRefreshesTheScenesTargets) {
    auto day = Toggle("Day", {0, 2}), night = Toggle("Night", {1}, false);
    auto registry = GameObject::Create("Registry")->AddComponent<SceneObjectRegistry>();
    EXPECT_THROW(registry->Notify(1), NullReferenceException) << "before Initialize there is no holder";
    registry->Initialize();
    EXPECT_EQ(registry->Targets.size(), 2u) << "inactive targets are collected too";
    EXPECT_TRUE(day->gameObject()->activeSelf()) << "the current variant is not applied at start";

    registry->Notify(1);
    EXPECT_EQ(static_cast<int32_t>(registry->Variant->GetVariant()), 1);
    EXPECT_FALSE(day->gameObject()->activeSelf());
    EXPECT_TRUE(night->gameObject()->activeSelf());

    // Day does not list variant 1, so a refresh would hide it again. Its staying active proves
    // that none ran.
    day->gameObject()->SetActive(true);
    registry->Notify(1);
    EXPECT_TRUE(day->gameObject()->activeSelf()) << "the same variant again changes nothing";

    registry->set_enabled(false);
    // Night lists only 1 and would be hidden by a refresh for 2.
    registry->Notify(2);
    EXPECT_TRUE(night->gameObject()->activeSelf()) << "a disabled registry refreshes nothing";
    registry->set_enabled(true);
    // Day is already active from the manual call above, so it is Night turning off that shows the
    // refresh.
    registry->Notify(0);
    EXPECT_TRUE(day->gameObject()->activeSelf());
    EXPECT_FALSE(night->gameObject()->activeSelf());
}

TEST(SceneObjectRegistry, AnAddedVariantIsListedOnce) {
    auto toggle = Toggle("Gate", {});
    toggle->AddVariant(SceneVariant{3});
    toggle->AddVariant(SceneVariant{3});
    EXPECT_EQ(toggle->Variants, std::vector<int32_t>{3});
    toggle->ClearVariants();
    EXPECT_TRUE(toggle->Variants.empty());
}

}  // namespace
}  // namespace orvane
