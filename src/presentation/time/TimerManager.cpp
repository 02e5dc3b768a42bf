/*
 * Holds timers in a list that shares their ownership and passes pause, resume and time scale on to
 * them; a separate static coroutine starts the music of a scene.
 */
#include "presentation/time/TimerManager.h"

#include "foundation/core/services/GlobalGameState.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/assets/SoundCatalog.h"
#include "presentation/sound/SoundHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace orvane {

std::shared_ptr<GameTimer> TimerManager::CreateTimer() {
    auto timer = std::make_shared<GameTimer>();
    timers_.push_back(timer);
    return timer;
}

void TimerManager::Add(std::shared_ptr<ITimer> timer) { timers_.push_back(std::move(timer)); }

void TimerManager::Remove(const ITimer& timer) {
    auto it = std::find_if(timers_.begin(), timers_.end(), [&](const auto& t) { return t.get() == &timer; });
    // Timers are matched by address. An unknown one is ignored, and of one added twice only the
    // first entry goes.
    if (it != timers_.end()) timers_.erase(it);
}

void TimerManager::ReleaseTimer(ITimer& timer) {
    // Keeps the timer alive while it disposes, also when the list held its last owner.
    std::shared_ptr<ITimer> held;
    auto it = std::find_if(timers_.begin(), timers_.end(), [&](const auto& t) { return t.get() == &timer; });
    if (it != timers_.end()) {
        held = *it;
        timers_.erase(it);
    }
    // Runs also for a timer that was not in the list.
    timer.Dispose();
}

void TimerManager::PauseAll() {
    // Walks a copy, so a timer that adds or removes timers while it is called cannot invalidate
    // the loop; the copy also keeps each timer alive until the end.
    const auto snapshot = timers_;
    for (const auto& timer : snapshot) timer->Pause();
}

void TimerManager::ResumeAll() {
    const auto snapshot = timers_;
    for (const auto& timer : snapshot) timer->Resume();
}

void TimerManager::SetTimeScaleAll(float scale) {
    // Reaches only the timers listed now; one created later starts at scale 1.
    const auto snapshot = timers_;
    for (const auto& timer : snapshot) timer->SetTimeScale(scale);
}

void TimerManager::Dispose() {
    // The timers are let go without being disposed, and live on while someone else holds them.
    timers_.clear();
    // A different manager already placed in the hub stays there.
    if (GlobalGameState::Timers().get() == this) GlobalGameState::SetTimers(nullptr);
}

engine::StartedCoroutine TimerManager::StartSceneMusic(engine::MonoBehaviour& host) {
    return host.StartCoroutine(SceneMusicRoutine(engine::Ref<engine::MonoBehaviour>(&host)));
}

engine::Coroutine TimerManager::SceneMusicRoutine(engine::Ref<engine::MonoBehaviour> host) {
    if (!AssetManager::HasInstance()) {
        engine::WaitUntil ready([] { return AssetManager::HasInstance(); });
        co_yield ready;
    }
    // The host may have been destroyed during the wait, and its scene name is needed below.
    if (!host) co_return;
    engine::Ref<AssetManager> manager = AssetManager::Instance();
    engine::Ref<SoundCatalog> catalog = manager ? manager->Settings().Catalog : engine::Ref<SoundCatalog>();
    if (!catalog) co_return;
    addressables::AssetReference* entry = catalog->TryGetMusic(host->gameObject()->scene().name());
    if (!entry) co_return;
    engine::Coroutine registered = manager->RegisterAsync(entry, AssetKind::Music).ToCoroutine();
    // The entry's asset is read only after the registration has finished.
    co_yield std::move(registered);
    // The catalog owns the entry: it is read again only while the catalog lives.
    if (!catalog || !entry->IsValid()) co_return;
    // An asset that is not a sound event casts to null and plays nothing.
    engine::Ref<sound::SoundEvent> music(dynamic_cast<sound::SoundEvent*>(entry->Asset().get()));
    if (music) SoundHelper::PlayMusic(music, 0, true, true, std::nullopt);
}

}  // namespace orvane
