#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "steam/SteamApi.h"

namespace orvane {

// The game's connection to the store client: starts it once per process in manual-dispatch mode,
// pumps its callbacks every frame, routes its warnings to the engine log and shuts it down when
// destroyed. Nothing places it in a scene: the first Instance() or Initialized() creates it. Every
// store call is made only while Initialized() is true, so the game runs on without the client.
class SteamBootstrap : public engine::MonoBehaviour {
public:
  static constexpr const char* ObjectName = "SteamBootstrap";
  static constexpr const char* SecondStartText =
      "SteamBootstrap: the store client was already started once in this process and cannot start again.";
  static constexpr const char* PackingErrorText =
      "SteamBootstrap: the structure packing does not match the store client library; callbacks may be read wrong.";
  static constexpr const char* StartFailedText =
      "SteamBootstrap: the store client could not be started; the game runs without it.";

  // The registered component; creates it (on a new object) when there is none.
  static engine::Ref<SteamBootstrap> Instance();
  // Whether the registered component started the client; creates the component when needed.
  static bool Initialized();
  // The engine's start-up hook: no start recorded, no instance registered.
  static void ResetStatics();
  static bool EverInitialized();
  // The warning hook handed to the client: the message text goes to the log as a warning.
  static void OnSteamWarning(int severity, const char* message);

  bool IsInitialized() const { return initialized_; }
  steam::SteamAPIWarningMessageHook_t WarningHook() const { return warningHook_; }

protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

private:
  bool IsRegistered() const;

  bool initialized_ = false;
  steam::SteamAPIWarningMessageHook_t warningHook_ = nullptr;
};

}  // namespace orvane
