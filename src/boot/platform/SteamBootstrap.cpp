#include "boot/platform/SteamBootstrap.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RuntimeInitialize.h"
#include "steam/CallbackDispatcher.h"
#include "steam/Packsize.h"

namespace orvane {

namespace {

struct Statics {
  bool everInitialized = false;
  engine::Ref<SteamBootstrap> instance;
};

// Outlives static destruction: the engine destroys the component after the program's statics.
Statics& S() {
  static auto* statics = new Statics();
  return *statics;
}

}  // namespace

engine::Ref<SteamBootstrap> SteamBootstrap::Instance() {
  if (S().instance) return S().instance;
  auto object = engine::GameObject::Create(ObjectName);
  object->AddComponent<SteamBootstrap>();  // its wake registers it
  return S().instance;
}

bool SteamBootstrap::Initialized() {
  auto instance = Instance();
  return instance && instance->initialized_;
}

void SteamBootstrap::ResetStatics() {
  S().everInitialized = false;
  S().instance.reset();
}

bool SteamBootstrap::EverInitialized() { return S().everInitialized; }

void SteamBootstrap::OnSteamWarning(int /*severity*/, const char* message) {
  engine::Debug::LogWarning(message ? message : "");
}

bool SteamBootstrap::IsRegistered() const { return S().instance.liveness() == liveness(); }

void SteamBootstrap::Awake() {
  if (S().instance) {
    engine::Object::Destroy(gameObjectPtr());
    return;
  }
  S().instance = engine::Ref<SteamBootstrap>(this);
  if (S().everInitialized) throw std::logic_error(SecondStartText);
  engine::Object::DontDestroyOnLoad(gameObjectPtr());
  if (!steam::Packsize::Test()) engine::Debug::LogError(PackingErrorText, this);
  initialized_ = steam::SteamAPI_Init();
  if (initialized_) steam::SteamAPI_ManualDispatch_Init();
  if (initialized_) {
    S().everInitialized = true;
  } else {
    engine::Debug::LogError(StartFailedText, this);
  }
}

void SteamBootstrap::OnEnable() {
  if (!S().instance) S().instance = engine::Ref<SteamBootstrap>(this);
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
  if (!IsRegistered()) return;
  S().instance.reset();
  if (initialized_) steam::SteamAPI_Shutdown();
}

}  // namespace orvane

// Before any other use of the connection: a new start forgets the one before.
ENGINE_RUNTIME_INITIALIZE(orvane::SteamBootstrap::ResetStatics, SubsystemRegistration)
