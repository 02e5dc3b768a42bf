/*
 * Gives event scripts access to quest state and to a character's vanishing act. The id calls
 * forward straight to the global GameState collection, while the quest calls raise pending flags
 * on the current quest, which is looked up anew on each call and may be absent. The two longer
 * actions run as coroutines wrapped in a TaskStep, which the script receives as a step to wait on.
 * The service's own state is the list of objects that vanishes have spawned.
 */
#include "presentation/events/ServiceQueries.h"

#include "boot/AssetAddress.h"
#include "presentation/effects/AlphaFade.h"
#include "foundation/scripting/TaskStep.h"
#include "foundation/scene/SceneDirectoryBase.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudManager.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/state/GameState.h"
#include "foundation/state/QuestProgress.h"
#include "presentation/events/QuestNoticeClosing.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "task/Waits.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace orvane {
namespace {

using PrefabHandle = addressables::AsyncOperationHandle<engine::GameObject>;

}  // namespace

// The two loads of one vanish, released when its step completes.
struct ServiceQueries::VanishLoads {
    // Both handles stay invalid until VanishJob stores its loads here, which is why Release checks
    // each one before giving it back.
    PrefabHandle First;
    PrefabHandle Second;

    void Release() {
        if (First.IsValid()) addressables::Addressables::Release(First);
        if (Second.IsValid()) addressables::Addressables::Release(Second);
    }
};

namespace {

// Yields an empty reference when there is no scene directory or it has no registry, so callers
// need only test the result.
engine::Ref<CharacterBase> FindCharacter(const std::string& name) {
    const auto directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return {};
    return directory->Registry->TryGetCharacter(name);
}

// Coroutines take their state by value: a lambda's captures would not outlive its first wait.
task::Task<void> NoticeJob(std::shared_ptr<QuestProgress> quest, engine::Ref<IHudManager> sequencer) {
    // The flag goes up before the notice is shown, and the job then waits until something else
    // clears it; raised any later, a clear made during the showing would be overwritten.
    quest->SetExtraPendingA(true);
    co_await sequencer->ShowQuestNoticeAsync();
    auto released = [quest] { return !quest->ExtraPendingA(); };
    task::Task<void> waitReleased = task::WaitUntil(released);
    co_await waitReleased;
}

// A load that did not succeed becomes an empty reference, which VanishJob tests in one place for
// both prefabs.
engine::Ref<engine::GameObject> Loaded(const PrefabHandle& handle) {
    return handle.Status() == addressables::AsyncOperationStatus::Succeeded ? handle.Result()
                                                                             : engine::Ref<engine::GameObject>();
}

}  // namespace

// Runs one vanish: load both prefabs, place the first, wait, place the second, then fade the
// character. self is a plain pointer, so the service has to outlive the job.
task::Task<void> ServiceQueries::VanishJob(ServiceQueries* self, std::string name, std::shared_ptr<VanishLoads> loads) {
    const auto character = FindCharacter(name);
    loads->First =
        addressables::Addressables::LoadAssetAsync<engine::GameObject>(AssetAddress::PresentationPrefab(VanishPrefabName));
    loads->Second =
        addressables::Addressables::LoadAssetAsync<engine::GameObject>(AssetAddress::EffectPrefab(VanishEffectName));
    // Both loads are already under way here, so the waits overlap instead of adding up.
    co_await loads->First;
    co_await loads->Second;
    const auto first = Loaded(loads->First);
    const auto second = Loaded(loads->Second);
    // If either prefab or the character is missing, nothing is spawned, so a vanish never plays by
    // halves for want of a prefab.
    if (!first || !second || !character) co_return;
    self->AddSpawned(engine::Object::Instantiate(first, character->transform()->position(), engine::Quaternion::identity()));
    co_await task::DelayFrame(SecondEffectDelayFrames);
    // The character may have been destroyed during the 80 frames, so it is tested again; its
    // position is also read again, which puts the second effect where the character is now.
    if (!character) co_return;
    self->AddSpawned(engine::Object::Instantiate(second, character->transform()->position(), engine::Quaternion::identity()));
    co_await AlphaFade::FadeAlphaAsync(character, 1.0f, 0.0f, VanishFadeSeconds, true, {});
}

void ServiceQueries::AddIdFirst(int32_t id) { GameState::Collection.Register(id, true); }

// MarkCleared reports an id it cannot clear with out_of_range, which is turned into a log entry so
// the script carries on; other exceptions pass through. For id 12 the text reads "quest 12 is not
// active and is not cleared".
void ServiceQueries::AddIdSecond(int32_t id) {
    try {
        GameState::Collection.MarkCleared(id, true);
    } catch (const std::out_of_range&) {
        engine::Debug::LogError(fmt::format(fmt::runtime(NotActiveLog), id));
    }
}

// Takes the id out of the active ones; AddIdFirst is the call that registers one.
void ServiceQueries::RegisterId(int32_t id) { GameState::Collection.RemoveActive(id); }
bool ServiceQueries::IsRegistered(int32_t id) { return GameState::Collection.IsActive(id); }

// A cleared id counts whatever the flag says; an id that is only archived counts just when
// alsoSecond is true.
bool ServiceQueries::IsContainedOrSecond(int32_t id, bool alsoSecond) {
    if (GameState::Collection.IsCleared(id)) return true;
    return alsoSecond && GameState::Collection.IsArchived(id);
}

bool ServiceQueries::IsContained(int32_t id) { return GameState::Collection.IsCleared(id); }

// The global flag is written even without a current quest. With one, either the start or the end
// is marked pending, and the change is marked in both cases.
void ServiceQueries::SetQuestActive(bool active) {
    GameState::IsQuestActive = active;
    const auto quest = GlobalGameState::CurrentQuest();
    if (!quest) return;
    if (active) quest->SetStartPending(true);
    else quest->SetEndPending(true);
    quest->SetChangePending(true);
}

void ServiceQueries::RequestQuestNotice() {
    if (const auto quest = GlobalGameState::CurrentQuest()) quest->SetExtraPendingB(true);
}

std::shared_ptr<IEventStep> ServiceQueries::WaitQuestNotice() {
    const auto quest = GlobalGameState::CurrentQuest();
    const auto sequencer = IHudRoot::CurrentManager();
    // Without a quest or a sequencer nobody would show the notice or clear the flag.
    if (!quest || !sequencer) return EmptyEventStep::Instance();
    auto job = [quest, sequencer](task::CancellationToken) { return NoticeJob(quest, sequencer); };
    auto skip = [quest](TaskStep::Record& record) {
        // The skip may come while no notice view exists, hence the test; the wait is cancelled
        // either way.
        if (quest->NoticeView) QuestNoticeClosing::Close(*quest->NoticeView);
        record.Cancellation->Cancel();
        return true;
    };
    return TaskStep::Start(job, skip);
}

void ServiceQueries::AddSpawned(const engine::Ref<engine::GameObject>& object) {
    // Destroyed objects compare as empty and are dropped before the new one is added, so the list
    // does not grow with dead entries over many vanishes.
    std::erase_if(spawnedObjects_, [](const engine::Ref<engine::GameObject>& o) { return !o; });
    spawnedObjects_.push_back(object);
}

std::shared_ptr<IEventStep> ServiceQueries::VanishCharacter(const std::string& name) {
    // Shared between the coroutine and the release callback, so the handles live until both are
    // done with them.
    auto loads = std::make_shared<ServiceQueries::VanishLoads>();
    auto job = [this, name, loads](task::CancellationToken) { return VanishJob(this, name, loads); };
    // Unskippable: no skip rule.
    return TaskStep::Start(job, {}, [loads] { loads->Release(); });
}

}  // namespace orvane
