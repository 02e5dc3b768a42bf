#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// Tints its object's own material instance with a colour and hides the renderer while the colour is
// (almost) fully transparent. A new target colour is applied in the next frame, or at once when asked.
class MaterialFlash : public engine::MonoBehaviour {
public:
    static constexpr const char* ColorProperty = "_FlashColor";
    // Set to 1 together with the keyword when the material does not have the keyword yet.
    static constexpr const char* SwitchProperty = "_FlashOn";
    static constexpr const char* FlashKeyword = "_FLASH_ON";
    // At or below this alpha the renderer is hidden.
    static constexpr float HiddenAlpha = 0.01f;

    // Sets the target colour; with applyNow it is applied at once.
    void SetColor(const engine::Color& color, bool applyNow);
    // Shows the renderer tinted with the target colour, or hides it while the target is transparent.
    void Apply();

    const engine::Color& TargetColor() const { return target_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void DescribeFields(engine::Fields<MaterialFlash>&) {}

private:
    engine::Ref<engine::Renderer> renderer_;
    engine::Ref<engine::Material> material_;
    int32_t colorId_ = -1;
    int32_t switchId_ = -1;
    engine::Color target_{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color applied_{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace orvane
