#pragma once

#include "motor/samples/input/AxisChannel.h"
#include "motor/samples/input/ButtonChannel.h"
#include "motor/samples/input/InputBackend.h"

#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvane {

class DesktopInputBackend;
class TouchInputBackend;

enum class InputMethodKind : int32_t { Hardware = 0, Touch = 1 };

// The named-axis input of the sample behaviours: every query and setter goes to the active
// backend, read anew on each call. Both backends are made on first use; the desktop one is active.
class VirtualInputHub {
public:
    // 0 (Hardware) activates the desktop backend, 1 (Touch) the touch backend; other values change nothing.
    static void SwitchActiveInputMethod(int32_t kind);
    // Both backends without axes, buttons or a virtual pointer, the desktop one active, as in a
    // fresh process.
    static void ResetForTests();
    static InputBackend& ActiveBackend();
    static DesktopInputBackend& Desktop();
    static TouchInputBackend& Touch();

    static bool AxisExists(std::string_view name);
    static bool ButtonExists(std::string_view name);
    static void RegisterAxis(const std::shared_ptr<AxisChannel>& axis);
    static void RegisterButton(const std::shared_ptr<ButtonChannel>& button);
    static void UnregisterAxis(std::string_view name);
    static void UnregisterButton(std::string_view name);
    static std::shared_ptr<AxisChannel> FindAxis(std::string_view name);
    // The axis the active backend holds under the name, else a new one (following the engine axis)
    // registered there: controls that share a name write the one entry readers find.
    static std::shared_ptr<AxisChannel> AcquireAxis(const std::string& name);

    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    static void SetButtonDown(const std::string& name);
    static void SetButtonUp(const std::string& name);
    static void SetAxisPositive(const std::string& name);
    static void SetAxisNegative(const std::string& name);
    static void SetAxisZero(const std::string& name);
    static void SetAxis(const std::string& name, float value);

    static engine::Vector3 MousePosition();
    // Each replaces one component of the active backend's virtual pointer position.
    static void SetVirtualMousePositionX(float value);
    static void SetVirtualMousePositionY(float value);
    static void SetVirtualMousePositionZ(float value);
};

}  // namespace orvane
