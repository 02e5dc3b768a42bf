/*
 * Checks how animation cues travel from a model to their listeners, sounds and effects. The first
 * tests feed cue text, ready records and plain signals into GroundSurfaceEffects and count what
 * Counter receives, also while the hub is disabled or its lists change. The footstep tests use
 * GroundScene, where a ray down to a textured quad decides the surface sound and the step effect.
 * The last two tests pass effect and sound records straight to AttackHitModule, using the same
 * scene for its effect pool and sound manager. Sounds are judged by the calls SoundManager
 * records, which is why tests clear that record before the part they measure.
 */
#include "HitFixture.h"

#include "character/animation/GroundSurfaceMarker.h"
#include "foundation/character/EventRecordB.h"
#include "foundation/character/EventRecordC.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/effects/EffectPrefabTable.h"
#include "presentation/effects/PooledEffect.h"
#include "presentation/sound/SoundHelper.h"
#include "src/presentation/AudioFixture.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Texture.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

namespace hittest {
namespace {

using orvane::testing::AudioContent;

// Counts what reaches it from a hub.
struct Counter : IHitCueListener, IValueCueListener, ISignalAListener, ISignalBListener {
    // Holds the received pointers and not just a count, so tests can check whether two events
    // share a cue or whether a given record arrived unchanged.
    std::vector<std::shared_ptr<HitDefinition>> hitCues;
    int values = 0, signalsA = 0, signalsB = 0;
    void RaiseRelayEvent1(const std::any& cue) override {
        // The cast needs exactly a shared_ptr<HitDefinition> in the std::any; any other payload
        // throws std::bad_any_cast.
        hitCues.push_back(std::any_cast<std::shared_ptr<HitDefinition>>(cue));
    }
    void RaiseRelayEvent4(const std::any&) override { ++values; }
    void RaiseRelayTick1() override { ++signalsA; }
    void RaiseRelayTick2() override { ++signalsB; }
};

// Recognises the hub's errors by their message prefix, so unrelated errors are left out. The
// captured log grows during a test, which makes the result a running total.
size_t HubErrors() {
    size_t n = 0;
    for (const auto& entry : Debug::Captured())
        if (entry.type == LogType::Error && entry.message.starts_with("GroundSurfaceEffects:")) ++n;
    return n;
}

TEST(GroundSurfaceEffects, ListenersJoinOnceEachEventMakesItsOwnCueAndADisabledHubDropsThem) {
    auto hub = GameObject::Create("Model")->AddComponent<GroundSurfaceEffects>();
    Counter counter;
    // Counter implements four listener interfaces, so the cast picks which AddListener overload,
    // and thereby which list, it joins. Joining one list gives no events from the others.
    hub->AddListener(static_cast<IHitCueListener*>(&counter));
    hub->AddListener(static_cast<IHitCueListener*>(&counter));
    hub->AddListener(static_cast<IValueCueListener*>(&counter));
    hub->AddListener(static_cast<ISignalAListener*>(&counter));
    hub->AddListener(static_cast<ISignalBListener*>(&counter));

    hub->OnHitCueEvent(R"({"hitId": 4})");
    hub->OnHitCueEvent(R"({"hitId": 4})");
    hub->OnValueCueEvent("{}");
    hub->RaiseSignalA();
    hub->RaiseSignalB();
    ASSERT_EQ(counter.hitCues.size(), 2u) << "a listener added twice is called once per event";
    EXPECT_NE(counter.hitCues[0], counter.hitCues[1]) << "each event builds its own cue";
    EXPECT_EQ(counter.hitCues[1]->Int7, 4);
    EXPECT_EQ(counter.values, 1);
    EXPECT_EQ(counter.signalsA, 1);
    EXPECT_EQ(counter.signalsB, 1);

    // A disabled hub drops events instead of storing them: after it is enabled again below, the
    // cue and the signal sent meanwhile do not turn up.
    hub->set_enabled(false);
    hub->OnHitCueEvent(R"({"hitId": 4})");
    hub->RaiseSignalA();
    EXPECT_EQ(counter.hitCues.size(), 2u);
    EXPECT_EQ(counter.signalsA, 1);
    hub->set_enabled(true);

    hub->RemoveListener(static_cast<IHitCueListener*>(&counter));
    hub->OnHitCueEvent("{}");
    // The hub is enabled again here, so the unchanged count comes from the removal and not from
    // the hub's state.
    EXPECT_EQ(counter.hitCues.size(), 2u);
    hub->ClearListeners();
    hub->RaiseSignalB();
    EXPECT_EQ(counter.signalsB, 1);
}

// Leaves the hub's signal-A list when it hears the signal, as a state that exits in its hook.
struct Leaver : ISignalAListener {
    GroundSurfaceEffects* hub = nullptr;
    int signals = 0;
    void RaiseRelayTick1() override {
        ++signals;
        // Changes the list while the hub is still going through it, so the hub's relay has to cope
        // with an entry vanishing in the middle of the walk.
        hub->RemoveListener(static_cast<ISignalAListener*>(this));
    }
};

TEST(GroundSurfaceEffects, AReadyRecordReachesItsListAndAListenerLeavingDuringARelayIsNotToldAgain) {
    auto hub = GameObject::Create("Model")->AddComponent<GroundSurfaceEffects>();
    Counter counter;
    hub->AddListener(static_cast<IHitCueListener*>(&counter));
    auto cue = std::make_shared<HitDefinition>();
    hub->NotifyHitCue(cue);
    // Nothing is delivered for null, so listeners can use the record they receive without a null
    // check of their own.
    hub->NotifyHitCue(nullptr);
    ASSERT_EQ(counter.hitCues.size(), 1u) << "a null record reaches nobody";
    EXPECT_EQ(counter.hitCues[0], cue) << "the record itself, not a copy";
    hub->set_enabled(false);
    hub->NotifyHitCue(cue);
    EXPECT_EQ(counter.hitCues.size(), 1u);
    hub->set_enabled(true);

    Leaver leaver;
    leaver.hub = hub.get();
    // Leaver joins ahead of Counter on purpose. Its removal moves Counter up to the place just
    // visited, and a plain walk by index would then skip Counter in the first round. The expected
    // totals are 1 for Leaver and 2 for Counter.
    hub->AddListener(static_cast<ISignalAListener*>(&leaver));
    hub->AddListener(static_cast<ISignalAListener*>(&counter));
    hub->RaiseSignalA();
    hub->RaiseSignalA();
    EXPECT_EQ(leaver.signals, 1);
    EXPECT_EQ(counter.signalsA, 2) << "the others are still told";
}

TEST(GroundSurfaceEffects, CueTextThatIsNoValidJsonIsAnErrorAndReachesNoListener) {
    auto model = GameObject::Create("Model");
    auto hub = model->AddComponent<GroundSurfaceEffects>();
    Counter counter;
    hub->AddListener(static_cast<IHitCueListener*>(&counter));
    // The texts fail in different ways: the first has an unquoted key, and the last is well-formed
    // JSON whose hitId is a boolean where a number is needed. Each failure logs one error and
    // builds no cue.
    for (const char* text : {"{hitId: 1}", "", R"({"hitId": true})"}) hub->OnHitCueEvent(text);
    EXPECT_TRUE(counter.hitCues.empty());
    EXPECT_EQ(HubErrors(), 3u);

    // The same through an animation clip: an event whose argument is missing reads as empty text.
    auto controller = AnimatorControllerLoader::Load(Json{
        {"name", "Broken"},
        {"layers",
         {{{"name", "Base"},
           {"states", {{{"name", "A"}, {"clip", {{"events", {{{"time", 0.1}, {"function", "OnHitCueEvent"}}}}}}}}}}}}});
    auto animator = model->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(controller.get()));
    // Enough frames for the clip to pass its event at 0.1. The event adds one error to the three
    // above.
    Player::Step(20);
    EXPECT_TRUE(counter.hitCues.empty());
    EXPECT_EQ(HubErrors(), 4u);
    // A bad cue must end as a logged error inside the hub; an exception escaping into the player
    // loop would be counted here.
    EXPECT_EQ(Player::exceptionsCaught(), 0);
}

TEST(GroundSurfaceEffects, TheAttachedObjectIsShownHiddenDetachedAndCopied) {
    auto root = GameObject::Create("Character");
    root->transform()->set_position(Vector3(3, 0, 0));
    root->transform()->set_eulerAngles(Vector3(0, 90, 0));
    auto model = GameObject::Create("Model");
    model->transform()->SetParent(root->transform().get(), false);
    auto hub = model->AddComponent<GroundSurfaceEffects>();
    hub->ShowObject();  // nothing attached: nothing happens
    hub->SpawnCopy();

    auto prop = GameObject::Create("Prop");
    prop->transform()->SetParent(model->transform().get(), false);
    // The model sits at the root's origin, so this puts the prop at (3, 1, 0) in the world. The
    // height of 1 later tells the prop's position from the hub's.
    prop->transform()->set_localPosition(Vector3(0, 1, 0));
    // Starts hidden so that ShowObject has a visible effect.
    prop->SetActive(false);
    hub->AttachedObject = prop;
    hub->ShowObject();
    EXPECT_TRUE(prop->activeSelf());
    hub->HideObject();
    EXPECT_FALSE(prop->activeSelf());

    // The prop is hidden at this moment, yet the copy has to come out active.
    hub->SpawnCopy();
    auto copy = GameObject::Find("Prop(Clone)");
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->activeSelf());
    // The copy appears at the hub's own position, without the prop's local height of 1, and takes
    // the character's yaw.
    EXPECT_EQ(copy->transform()->position(), Vector3(3, 0, 0));
    EXPECT_NEAR(copy->transform()->eulerAngles().y, 90.0f, 1e-3f);

    // Detaching keeps the world position: the prop stays at (3, 1, 0) although its former root
    // moves on to x = 10.
    hub->DetachObject();
    EXPECT_FALSE(prop->transform()->parent());
    root->transform()->set_position(Vector3(10, 0, 0));
    EXPECT_EQ(prop->transform()->position(), Vector3(3, 1, 0)) << "it stays where it was";
}

// A ground quad whose texture coordinate is (1.25, -0.25) everywhere, with an 8x8 surface mask
// transparent but for the pixel that coordinate samples, and a character standing on it.
struct GroundScene {
    // Members are initialised in the order they are declared, so the audio content and the asset
    // manager are in place before the sound manager is created. Keep that order when adding
    // members.
    AudioContent audio;
    Ref<AssetManager> manager = AudioContent::MakeReadyManager(AudioContent::BundledCatalog());
    Ref<sound::SoundManager> kit = GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
    std::shared_ptr<GameObject> effectPrefab = GameObject::CreateAsset(GroundSurfaceEffects::StepEffectName);
    std::shared_ptr<GameObject> sparkPrefab = GameObject::CreateAsset("Spark");
    Ref<GameObject> ground = GameObject::Create("Ground");
    Ref<Texture2D> mask = Object::New<Texture2D>(8, 8);
    Ref<GameObject> character = GameObject::Create("Character");
    Ref<GroundSurfaceEffects> hub;

    GroundScene() {
        auto table = Object::New<EffectPrefabTable>();
        for (auto& prefab : {effectPrefab, sparkPrefab}) {
            // A looping particle system would not finish by itself, so both prefabs are made to
            // play once.
            prefab->AddComponent<ParticleSystem>()->main().set_loop(false);
            table->Effects[prefab->name()] = Ref<GameObject>(prefab.get());
        }
        EffectPool::Instance()->LoadFrom(*table);

        ground->set_tag(GroundSurfaceEffects::GroundTag);
        // Layer and tag are both needed: a later test keeps the layer, takes the tag away, and
        // expects silence.
        ground->set_layer(GameLayers::Ground());
        auto mesh = Object::New<Mesh>();
        mesh->set_vertices({{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}});
        // The same coordinate at each corner makes interpolation give that value anywhere on the
        // quad, so the exact hit point does not matter to the sampling.
        mesh->set_uv({{1.25f, -0.25f}, {1.25f, -0.25f}, {1.25f, -0.25f}, {1.25f, -0.25f}});
        // The winding turns the front of both triangles upwards. A ray coming down meets the front
        // face; the reverse order would present the back, which ray casts ignore by default.
        mesh->set_triangles({0, 2, 1, 0, 3, 2});
        ground->AddComponent<MeshCollider>()->set_sharedMesh(mesh);
        auto material = Object::New<Material>();
        // 64 pixels for the 8x8 mask, with alpha 0, so nothing is marked until MarkSampledPixel is
        // called.
        mask->SetPixels(std::vector<Color>(64, Color(1, 1, 1, 0)));
        material->SetTexture(GroundSurfaceEffects::SurfaceMaskProperty, mask.get());
        ground->AddComponent<MeshRenderer>()->set_sharedMaterial(material.get());

        character->transform()->set_eulerAngles(Vector3(0, 90, 0));
        auto model = GameObject::Create("Model");
        model->transform()->SetParent(character->transform().get(), false);
        hub = model->AddComponent<GroundSurfaceEffects>();
        // No frame runs between building the scene and the first footstep, so the transforms are
        // pushed to the physics scene by hand for the ray to find the quad.
        Physics::SyncTransforms();
        sound::SoundManager::ClearRecorded();
    }
    // Wrapping keeps the fractional part: 1.25 becomes 0.25 and -0.25 becomes 0.75. Times 8 pixels
    // this gives column 2 and row 6. Clamping the coordinate instead would sample another pixel,
    // which stays transparent.
    void MarkSampledPixel(float alpha) { mask->SetPixel(2, 6, Color(1, 1, 1, alpha)); }
    // Keeps "Play" calls owned by the hub's transform, in order. Sounds played at a position are
    // recorded under another operation name and do not appear here.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& call : sound::SoundManager::Recorded())
            if (call.operation == "Play" && call.ownerId == hub->transform()->GetInstanceID()) names.push_back(call.eventName);
        return names;
    }
    // The pool keeps its instances after use, so being active is what marks an effect as showing.
    // Find's result is dereferenced unchecked, which needs the step effect to be registered, as
    // the constructor does.
    std::vector<Ref<PooledEffect>> Shown() const {
        std::vector<Ref<PooledEffect>> shown;
        for (const auto& entry : *EffectPool::Instance()->Find(GroundSurfaceEffects::StepEffectName))
            if (entry.Instance->gameObject()->activeSelf()) shown.push_back(entry.Instance);
        return shown;
    }
};

TEST(GroundSurfaceEffects, FootstepsSampleTheMaskAtTheWrappedTextureCoordinate) {
    struct Case {
        float alpha;
        bool withEffectSound;
        bool effect;
        std::vector<std::string> sounds;
    };
    // The alpha limit is 0.5 and includes it: 0.5 gives the effect and 0.49 does not. PlayFootstep
    // plays the surface sound either way, while PlayStepWithEffectSound plays the step-effect
    // sound on marked ground and falls back to the surface's step sound elsewhere.
    const Case cases[] = {
        {0.5f, false, true, {"se_land_default"}},    // variant B: the effect and the surface sound
        {0.49f, false, false, {"se_land_default"}},
        {0.5f, true, true, {"se_land_heavy"}},       // variant A: only the step-effect sound
        {0.49f, true, false, {"se_step_default"}},   // unmarked ground: the default entry (id -1)
    };
    GroundScene s;
    for (const Case& k : cases) {
        // The scene is shared by the cases, so effects and sounds left from the previous one must
        // go before the counts are taken. The mask needs no reset because each case overwrites the
        // same pixel.
        EffectPool::Instance()->DeactivateAll();
        sound::SoundManager::ClearRecorded();
        s.MarkSampledPixel(k.alpha);
        if (k.withEffectSound) {
            GroundSurfaceEffects::PlayStepWithEffectSound(*s.hub);
        } else {
            GroundSurfaceEffects::PlayFootstep(*s.hub);
        }
        const auto shown = s.Shown();
        ASSERT_EQ(shown.size(), k.effect ? 1u : 0u) << k.alpha << " " << k.withEffectSound;
        if (k.effect) {
            EXPECT_EQ(shown[0]->transform()->position(), Vector3(0, 0, 0)) << "at the hit point";
            EXPECT_NEAR(shown[0]->transform()->eulerAngles().y, 90.0f, 1e-3f) << "turned as the character";
        }
        EXPECT_EQ(s.Played(), k.sounds) << k.alpha << " " << k.withEffectSound;
    }
}

TEST(GroundSurfaceEffects, FootstepsPlayTheMarkedSurfaceAndStaySilentOffTaggedGround) {
    GroundScene s;
    // The marker's id picks the sound set: with 1 the default sounds give way to the grass ones.
    // The mask is fully transparent here, so the second call plays its surface sound as well.
    s.ground->AddComponent<GroundSurfaceMarker>()->SurfaceId = 1;
    GroundSurfaceEffects::PlayFootstep(*s.hub);
    GroundSurfaceEffects::PlayStepWithEffectSound(*s.hub);
    EXPECT_EQ(s.Played(), (std::vector<std::string>{"se_land_grass", "se_step_grass"}));

    sound::SoundManager::ClearRecorded();
    s.character->transform()->set_position(Vector3(0, 4.5f, 0));  // ground 5.5 below the ray's origin
    GroundSurfaceEffects::PlayFootstep(*s.hub);
    // The ray starts 1 above the character, so from 3.9 the ground is 4.9 away and within reach.
    // With the distance ruled out, the missing tag is what keeps this footstep silent.
    s.character->transform()->set_position(Vector3(0, 3.9f, 0));
    s.ground->set_tag("Untagged");
    GroundSurfaceEffects::PlayFootstep(*s.hub);
    EXPECT_TRUE(s.Played().empty());
    s.ground->set_tag(GroundSurfaceEffects::GroundTag);
    GroundSurfaceEffects::PlayFootstep(*s.hub);
    EXPECT_EQ(s.Played().size(), 1u) << "4.9 below the origin is found";

    sound::SoundManager::ClearRecorded();
    // These two cues play fixed sounds and do not depend on the surface below.
    GroundSurfaceEffects::PlayCueSoundA(*s.hub);
    GroundSurfaceEffects::PlayCueSoundB(*s.hub);
    EXPECT_EQ(s.Played(), (std::vector<std::string>{"se_guard", "se_parry"}));
}

// An effect cue is placed relative to the owner, and the module keeps a list of what it spawned.
// Cues are accepted for the state names the module was built with.
TEST(AttackHitModule, EffectCuesSpawnBesideOrOnTheOwnerAndGoWithItsAttacks) {
    GroundScene s;
    auto owner = GameObject::Create("Owner");
    owner->transform()->set_position(Vector3(1, 0, 0));
    owner->transform()->set_eulerAngles(Vector3(0, 90, 0));
    auto character = owner->AddComponent<TestCharacter>();

    AttackHitModule module(character, 1.0f, {AttackStateName()});
    // At yaw 90 the owner's forward is +x, so the offset (0, 0, 2) from (1, 0, 0) lands at (3, 0,
    // 0). The cue's own 10 degrees add to the owner's 90 to give 100.
    EventRecordB cue(Vector3(0, 0, 2), Vector3(0, 10, 0), Vector3(1, 1, 1), "Spark", AttackStateName(), 0);
    module.OnEffectCue(cue);
    ASSERT_EQ(module.CueEffects->size(), 1u);
    // Taken by value, because OnExit empties the list and the effect is still examined afterwards.
    const Ref<PooledEffect> placed = module.CueEffects->front();
    EXPECT_LT((placed->transform()->position() - Vector3(3, 0, 0)).magnitude(), 1e-4f) << "2 ahead of the owner";
    EXPECT_NEAR(placed->transform()->eulerAngles().y, 100.0f, 1e-3f);
    EXPECT_FALSE(placed->Owner());

    // With 0 the effect is left free in the world; with 1 it is attached to the owner and reports
    // it as Owner.
    cue.Int6 = 1;
    module.OnEffectCue(cue);
    ASSERT_EQ(module.CueEffects->size(), 2u);
    EXPECT_EQ(module.CueEffects->back()->Owner(), owner) << "attached to the owner";

    // A cue naming a state the module does not serve is dropped, which leaves the count at 2.
    cue.Reference5 = "Other";
    module.OnEffectCue(cue);
    // This module does list the cue's state, so its empty list comes from the extra true argument.
    AttackHitModule quiet(character, 1.0f, true, {AttackStateName()});
    quiet.OnEffectCue(EventRecordB(Vector3(), Vector3(), Vector3(1, 1, 1), "Spark", AttackStateName(), 0));
    EXPECT_EQ(module.CueEffects->size(), 2u);
    EXPECT_TRUE(quiet.CueEffects->empty());

    // Leaving the state makes the module forget its effects without stopping them.
    module.OnExit();
    EXPECT_TRUE(module.CueEffects->empty());
    EXPECT_TRUE(placed->gameObject()->activeSelf()) << "cue effects play on";
}

TEST(AttackHitModule, SoundCuesPlayBesideTheOwnerWithTheirVolumeAndRatio) {
    GroundScene s;
    auto owner = GameObject::Create("Owner");
    owner->transform()->set_position(Vector3(1, 0, 0));
    auto character = owner->AddComponent<TestCharacter>();
    auto bundle = std::make_shared<CharacterComponentBundle>();
    bundle->Component = owner->AddComponent<CharacterComponent>();
    // The weapon kind supplies the variant of a hit sound. Together with category 3 in the second
    // cue below, the value 1 leads to "se_hit_edge1".
    bundle->Component->Calculator->SetWeaponKindValue(1);
    character->Components = bundle;
    AttackHitModule module(character, 1.0f, {AttackStateName()});
    sound::SoundManager::ClearRecorded();

    module.OnSoundCue(EventRecordC(Vector3(0, 1, 0), 80, 1.5f, AttackStateName(), 0, "se_guard", 0));
    module.OnSoundCue(EventRecordC(Vector3(), 100, 1.0f, AttackStateName(), 3, "", 0));  // hit category 3, variant 1
    module.OnSoundCue(EventRecordC(Vector3(), 100, 1.0f, "Other", 0, "se_guard", 0));
    const auto& calls = sound::SoundManager::Recorded();
    // Three cues went in and two came out: the one for "Other" does not match the module's state
    // name.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].operation, "PlayAtPosition");
    EXPECT_EQ(calls[0].eventName, "se_guard");
    EXPECT_EQ(calls[0].ownerId, owner->transform()->GetInstanceID());
    // The cue's offset (0, 1, 0) is added to the owner's position (1, 0, 0). The sound plays at
    // that point but is still registered under the owner's transform.
    EXPECT_EQ(calls[0].position, Vector3(1, 1, 0));
    EXPECT_EQ(calls[0].parameters, *SoundHelper::BuildParameters(80, 0, 0, 0, 0, 1.5f));
    EXPECT_EQ(calls[1].eventName, "se_hit_edge1");

    // Warnings accumulate in the log, so the count is taken first and compared afterwards. An
    // unknown sound name must leave the recorded calls unchanged and add a warning.
    const size_t warnings = Debug::CountOf(LogType::Warning);
    module.OnSoundCue(EventRecordC(Vector3(), 100, 1.0f, AttackStateName(), 0, "se_no_such_sound", 0));
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_GT(Debug::CountOf(LogType::Warning), warnings);
}

}  // namespace
}  // namespace hittest
