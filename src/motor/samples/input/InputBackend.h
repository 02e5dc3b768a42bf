#pragma once

#include "motor/samples/input/AxisChannel.h"
#include "motor/samples/input/ButtonChannel.h"

#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvane {

// One source of the sample input layer behind VirtualInputHub: registries of named virtual axes and
// buttons, a virtual pointer position, and the queries and setters every backend answers.
class InputBackend {
public:
    // A duplicate registration logs kDuplicateAxisText (or kDuplicateButtonText), the name, then
    // kDuplicateSuffix, and keeps the entry registered first.
    static constexpr const char* kDuplicateAxisText = "VirtualInputHub: an axis named ";
    static constexpr const char* kDuplicateButtonText = "VirtualInputHub: a button named ";
    static constexpr const char* kDuplicateSuffix = " is already registered; the first one is kept.";

    InputBackend() = default;
    virtual ~InputBackend() = default;
    InputBackend(const InputBackend&) = delete;
    InputBackend& operator=(const InputBackend&) = delete;

    bool AxisExists(std::string_view name) const;
    bool ButtonExists(std::string_view name) const;
    void RegisterAxis(const std::shared_ptr<AxisChannel>& axis);
    void RegisterButton(const std::shared_ptr<ButtonChannel>& button);
    void UnregisterAxis(std::string_view name);
    void UnregisterButton(std::string_view name);
    // The registered axis, or null.
    std::shared_ptr<AxisChannel> FindAxis(std::string_view name) const;
    std::shared_ptr<ButtonChannel> FindButton(std::string_view name) const;
    // Names of registered axes and buttons that the engine's input manager does not answer for.
    const std::vector<std::string>& AlwaysVirtual() const { return alwaysVirtual_; }

    const engine::Vector3& VirtualPointerPosition() const { return virtualPointerPosition_; }
    void SetVirtualPointerPosition(const engine::Vector3& value) { virtualPointerPosition_ = value; }
    // Each replaces one component of the virtual pointer position.
    void SetMouseX(float value) { virtualPointerPosition_.x = value; }
    void SetMouseY(float value) { virtualPointerPosition_.y = value; }
    void SetMouseZ(float value) { virtualPointerPosition_.z = value; }

    // --- What every backend answers, in dispatch order -------------------------------------------
    virtual float GetAxis(const std::string& name, bool raw) = 0;
    virtual bool GetButton(const std::string& name) = 0;
    virtual bool GetButtonDown(const std::string& name) = 0;
    virtual bool GetButtonUp(const std::string& name) = 0;
    virtual void PressButton(const std::string& name) = 0;
    virtual void ReleaseButton(const std::string& name) = 0;
    virtual void SetAxisPositive(const std::string& name) = 0;
    virtual void SetAxisNegative(const std::string& name) = 0;
    virtual void SetAxisZero(const std::string& name) = 0;
    virtual void SetAxisValue(const std::string& name, float value) = 0;
    virtual engine::Vector3 PointerPosition() = 0;

private:
    // Adds the entry under its name unless the name is taken (logged); lists it when it does not
    // follow the engine's input.
    template <class Map, class Entry>
    void Register(Map& map, const Entry& entry, bool followsEngine, const char* duplicateText);

    engine::Vector3 virtualPointerPosition_;
    std::unordered_map<std::string, std::shared_ptr<AxisChannel>> axes_;
    std::unordered_map<std::string, std::shared_ptr<ButtonChannel>> buttons_;
    std::vector<std::string> alwaysVirtual_;
};

}  // namespace orvane
