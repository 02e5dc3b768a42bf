/*
 * Checks how an override swaps its pipeline asset into the quality level or the default, and what
 * it puts back. Both places are global, so the tests set them first and then enable the override
 * through its object. Active condenses the state to text such as "P/D", which is compared after
 * enabling, disabling, validating and destroying. Assets and the helper functions supply the named
 * assets and the prepared override.
 */
#include <gtest/gtest.h>

#include "rendering/features/RenderPipelineOverride.h"

#include "engine/Engine.h"
#include "engine/rendering/RenderPipelineAsset.h"
#include "render/UniversalRenderPipelineAsset.h"

#include <string>

using namespace engine;
using namespace orvane;

namespace pipeline_override_test {

// Three pipeline assets: the override's own ("P"), a quality level's ("Q") and a default ("D").
struct Assets {
    Ref<RenderPipelineAsset> p = Make("P");
    Ref<RenderPipelineAsset> q = Make("Q");
    Ref<RenderPipelineAsset> d = Make("D");

    // Static, so that a test can also make an asset outside the three, such as "L".
    static Ref<RenderPipelineAsset> Make(const std::string& name) {
        Ref<render::UniversalRenderPipelineAsset> a = ScriptableObject::CreateInstance<render::UniversalRenderPipelineAsset>();
        a->set_name(name);
        return a;
    }
    // Any other letter, '-' among them, gives an empty reference, which stands for no asset.
    Ref<RenderPipelineAsset> ByName(char c) const { return c == 'P' ? p : c == 'Q' ? q : c == 'D' ? d : Ref<RenderPipelineAsset>(); }
};

std::string NameOf(const Ref<RenderPipelineAsset>& a) { return a ? a->name() : "-"; }

// The quality level's asset and the default, as "level/default".
std::string Active() {
    return NameOf(QualitySettings::renderPipeline()) + "/" + NameOf(GraphicsSettings::defaultRenderPipeline());
}

// An override of asset, added to an inactive object so the object's activation enables it.
RenderPipelineOverride* MakeOverride(const Ref<RenderPipelineAsset>& asset, Ref<GameObject>& holder) {
    // The caller receives the object through holder; the returned pointer is valid only while that
    // object lives.
    holder = GameObject::Create("PipelineOverride");
    holder->SetActive(false);
    RenderPipelineOverride* o = holder->AddComponent<RenderPipelineOverride>().get();
    // Assigned while the object is inactive. On an active object the override would be enabled
    // before it had an asset to apply.
    o->pipelineAsset = asset;
    return o;
}

// An enabled override of P over the level's Q and the default D.
RenderPipelineOverride* EnabledOverride(const Assets& assets, Ref<GameObject>& holder) {
    // Both places are filled before activation, because enabling records the asset it replaces.
    QualitySettings::set_renderPipeline(assets.q);
    GraphicsSettings::set_defaultRenderPipeline(assets.d);
    RenderPipelineOverride* o = MakeOverride(assets.p, holder);
    holder->SetActive(true);
    return o;
}

TEST(RenderPipelineOverride, ReplacesTheAssetInEffectWhileEnabled) {
    Assets assets;
    struct Case {
        char level, fallback;        // '-' for none
        std::string enabled;         // "level/default" while enabled
        std::string previous;        // the replaced asset
        bool overrodeLevel;
        std::string disabled;        // "level/default" after disabling
    };
    for (const Case& c : {
             // The rule behind the table: a level that has an asset other than P is replaced,
             // otherwise the default is. For "P/D" the level already holds P, so D is replaced and
             // remembered, and disabling returns to "P/D". When the replaced place was empty or
             // already held P, previous is "-" and nothing is put back.
             Case{'Q', 'D', "P/D", "Q", true, "Q/D"},
             Case{'Q', '-', "P/-", "Q", true, "Q/-"},
             Case{'-', 'D', "-/P", "D", false, "-/D"},
             Case{'-', '-', "-/P", "-", false, "-/P"},  // the built-in pipeline is not switched back to
             Case{'-', 'P', "-/P", "-", false, "-/P"},
             Case{'P', 'D', "P/P", "D", false, "P/D"},  // a level already on the asset: the default goes too
             Case{'P', '-', "P/P", "-", false, "P/P"},
             Case{'P', 'P', "P/P", "-", false, "P/P"},
         }) {
        // The level becomes a string first, as adding two characters would give a number.
        const std::string label = std::string(1, c.level) + "/" + c.fallback;
        QualitySettings::set_renderPipeline(assets.ByName(c.level));
        GraphicsSettings::set_defaultRenderPipeline(assets.ByName(c.fallback));
        Ref<GameObject> holder;
        RenderPipelineOverride* o = MakeOverride(assets.p, holder);
        holder->SetActive(true);
        EXPECT_EQ(Active(), c.enabled) << label;
        EXPECT_EQ(NameOf(o->previousAsset()), c.previous) << label;
        EXPECT_EQ(o->overrodeQualityLevel(), c.overrodeLevel) << label;
        o->set_enabled(false);
        EXPECT_EQ(Active(), c.disabled) << label;
        EXPECT_EQ(NameOf(o->previousAsset()), c.previous) << "kept after the restore: " << label;
        // Destroyed at once, so this override cannot act on the values set for the next case.
        Object::DestroyImmediate(holder.get());
    }
}

TEST(RenderPipelineOverride, ASecondApplyTakesTheDefaultAndTheLevelsAssetIsNotRestored) {
    Assets assets;
    Ref<GameObject> holder;
    RenderPipelineOverride* o = EnabledOverride(assets, holder);
    EXPECT_EQ(Active(), "P/D");
    // Validation applies the override again. The level holds P by now, so the default is taken
    // this time, and D replaces Q as the remembered asset.
    o->OnValidate();
    EXPECT_EQ(Active(), "P/P");
    EXPECT_EQ(NameOf(o->previousAsset()), "D");
    EXPECT_FALSE(o->overrodeQualityLevel());
    o->set_enabled(false);
    // One asset is remembered at a time, so disabling returns D to the default and the level stays
    // on P.
    EXPECT_EQ(Active(), "P/D");
}

TEST(RenderPipelineOverride, DestroyingItRestores) {
    Assets assets;
    Ref<GameObject> holder;
    RenderPipelineOverride* o = EnabledOverride(assets, holder);
    Player::Step(2);
    EXPECT_EQ(Active(), "P/D");
    EXPECT_TRUE(o->overrodeQualityLevel());
    Object::Destroy(holder.get());
    // Destroy is deferred; the object goes, and the restore happens, during this step.
    Player::Step();
    EXPECT_EQ(Active(), "Q/D");
}

// Disabled, then destroyed: the destroy finds nothing left to restore, so a change made in between
// stays.
TEST(RenderPipelineOverride, OneApplyIsRestoredOnceAndALaterChangeStays) {
    Assets assets;
    Ref<GameObject> holder;
    RenderPipelineOverride* o = EnabledOverride(assets, holder);
    o->set_enabled(false);
    EXPECT_EQ(Active(), "Q/D");
    // Put in after the restore. A second restore on destruction would bring Q back in its place.
    const Ref<RenderPipelineAsset> later = Assets::Make("L");
    QualitySettings::set_renderPipeline(later);
    Object::Destroy(holder.get());
    Player::Step();
    EXPECT_EQ(Active(), "L/D");
}

TEST(RenderPipelineOverride, WithoutItsAssetNothingChanges) {
    Assets assets;
    QualitySettings::set_renderPipeline(assets.q);
    GraphicsSettings::set_defaultRenderPipeline(assets.d);
    Object::DestroyImmediate(assets.p.get());
    // Two ways to have no asset: a reference to a destroyed object and an empty one. Both must
    // count as missing.
    for (const Ref<RenderPipelineAsset>& asset : {assets.p, Ref<RenderPipelineAsset>()}) {
        Ref<GameObject> holder;
        RenderPipelineOverride* o = MakeOverride(asset, holder);
        holder->SetActive(true);
        EXPECT_EQ(Active(), "Q/D");
        // Nothing was replaced, so nothing is remembered, and disabling has nothing to put back.
        EXPECT_FALSE(o->previousAsset());
        o->set_enabled(false);
        EXPECT_EQ(Active(), "Q/D");
        Object::DestroyImmediate(holder.get());
    }
}

}  // namespace pipeline_override_test
