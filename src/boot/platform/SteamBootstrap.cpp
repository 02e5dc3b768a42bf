/*
 * Starts the Steam client, pumps its callbacks and shuts it down, through one component kept
 * across scene loads. The first Instance call creates that component, and its Awake registers it
 * in the shared statics and tries to start the client. From then on initialized_ gates the rest:
 * without a running client OnEnable sets no hook, Update pumps nothing and OnDestroy skips the
 * shutdown.
 */
#include "boot/platform/SteamBootstrap.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RuntimeInitialize.h"
#include "steam/CallbackDispatcher.h"
#include "steam/Packsize.h"

namespace orvane {

namespace {

struct BootstrapStatics {
  bool everInitialized = false;
  engine::Ref<SteamBootstrap> instance;
};

// Outlives static destruction: the engine destroys the component after the program's statics.
BootstrapStatics& Bootstrap() {
  static auto* statics = new BootstrapStatics();
  return *statics;
}

}  // namespace

engine::Ref<SteamBootstrap> SteamBootstrap::Instance() {
  if (Bootstrap().instance) return Bootstrap().instance;
  auto object = engine::GameObject::Create(ObjectName);
  object->AddComponent<SteamBootstrap>();  // its wake registers it
  return Bootstrap().instance;
}

// Asking can itself start the client, through the Awake of a newly created component. A failed
// start is not retried while that component lives: it stays registered and the answer stays false.
bool SteamBootstrap::Initialized() {
  auto instance = Instance();
  return instance && instance->initialized_;
}

void SteamBootstrap::ResetStatics() {
  Bootstrap().everInitialized = false;
  Bootstrap().instance.reset();
}

bool SteamBootstrap::EverInitialized() { return Bootstrap().everInitialized; }

void SteamBootstrap::OnSteamWarning(int /*severity*/, const char* message) {
  engine::Debug::LogWarning(message ? message : "");
}

bool SteamBootstrap::IsRegistered() const { return Bootstrap().instance.liveness() == liveness(); }

void SteamBootstrap::Awake() {
  if (Bootstrap().instance) {
    engine::Object::Destroy(gameObjectPtr());
    return;
  }
  Bootstrap().instance = engine::Ref<SteamBootstrap>(this);
  // Reached when the component that started the client was destroyed and another is created, since
  // everInitialized outlives the component.
  if (Bootstrap().everInitialized) throw std::logic_error(SecondStartText);
  engine::Object::DontDestroyOnLoad(gameObjectPtr());
  if (!steam::Packsize::Test()) engine::Debug::LogError(PackingErrorText, this);
  initialized_ = steam::SteamAPI_Init();
  // Has to follow a successful init and come before the first pump, because Update fetches the
  // callbacks itself.
  if (initialized_) steam::SteamAPI_ManualDispatch_Init();
  if (initialized_) {
    Bootstrap().everInitialized = true;
  } else {
    engine::Debug::LogError(StartFailedText, this);
  }
}

void SteamBootstrap::OnEnable() {
  // Takes the registration back if it was cleared while this component lived on, as ResetStatics
  // does.
  if (!Bootstrap().instance) Bootstrap().instance = engine::Ref<SteamBootstrap>(this);
  if (!initialized_) return;
  if (!warningHook_) {
    warningHook_ = &SteamBootstrap::OnSteamWarning;
    steam::SteamAPI_ISteamClient_SetWarningMessageHook(steam::SteamClient(), warningHook_);
  }
}

void SteamBootstrap::Update() {
  if (!initialized_) return;
  const steam::HSteamPipe pipe = steam::SteamAPI_GetHSteamPipe();
  steam::SteamAPI_ManualDispatch_RunFrame(pipe);
  steam::CallbackMsg_t callback;
  // Empties the queue within one frame. Steam wants each fetched callback freed before the next is
  // fetched, so the free stays outside the try.
  while (steam::SteamAPI_ManualDispatch_GetNextCallback(pipe, &callback)) {
    // A handler that throws is logged; the callback is freed and the next one handled either way.
    try {
      steam::CallbackDispatcher::Dispatch(callback);
    } catch (...) {
      engine::Debug::LogException(std::current_exception(), this);
    }
    steam::SteamAPI_ManualDispatch_FreeLastCallback(pipe);
  }
}

void SteamBootstrap::OnDestroy() {
  // A duplicate turned away in Awake also ends here; it must neither clear the registration nor
  // shut down the client the registered component still uses.
  if (!IsRegistered()) return;
  Bootstrap().instance.reset();
  if (initialized_) steam::SteamAPI_Shutdown();
}

}  // namespace orvane

// Before any other use of the connection: a new start forgets the one before.
ENGINE_RUNTIME_INITIALIZE(orvane::SteamBootstrap::ResetStatics, SubsystemRegistration)
