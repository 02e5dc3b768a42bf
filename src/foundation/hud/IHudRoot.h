#pragma once

#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Camera;
}  // namespace engine

namespace orvane {

class AutoHudPanel;
class IHudManager;
class IHudWindowLoader;

// What code below the HUD reaches on the HUD root. The HUD root implements it, and the HUD sets
// the hooks at load: until then there is no current root and the gameplay gate stays closed.
class IHudRoot {
public:
    virtual ~IHudRoot() = default;

    // The root's parts; each may be unset.
    virtual engine::Ref<IHudManager> GetManager() const = 0;
    virtual engine::Ref<IHudWindowLoader> GetWindowLoader() const = 0;
    virtual engine::Ref<engine::Camera> GetUiCamera() const = 0;
    virtual engine::Ref<AutoHudPanel> GetHudPanel() const = 0;

    // Whether the HUD panels and the world effects that follow the player stay live during an event
    // script.
    virtual bool VisibleDuringEvents() const = 0;
    // Whether the shop sold the food.
    virtual bool HasBoughtFood(std::int32_t id) const = 0;
    virtual void SetPlayerPanelShown(bool shown) = 0;
    // Makes this root the registered one.
    virtual void MakeCurrent() = 0;
    // Tears the HUD down with its windows and clears the registered root.
    virtual void DestroyHud() = 0;

    // The registered root, or none.
    static engine::Ref<IHudRoot> Current();
    // The registered root's manager, window loader or panel host, or none.
    static engine::Ref<IHudManager> CurrentManager();
    static engine::Ref<IHudWindowLoader> CurrentWindowLoader();
    static engine::Ref<AutoHudPanel> CurrentHudPanel();
    // The gate every HUD part polls (HudRoot::IsGameplayActive).
    static bool IsGameplayActive();

    struct Hooks {
        engine::Ref<IHudRoot> (*Current)() = nullptr;
        bool (*IsGameplayActive)() = nullptr;
    };
    // Returns the hooks set before.
    static Hooks SetHooks(const Hooks& hooks);
};

}  // namespace orvane
