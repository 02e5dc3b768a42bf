#pragma once

#include "field/stage/TintSetting.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/Fields.h"

#include <string>
#include <string_view>

namespace orvane {

// Tints a renderer by platform, through the renderer's property block: the shared material is never
// changed. Applied once, when the component starts.
class RendererTint : public engine::MonoBehaviour {
public:
    static constexpr std::string_view DefaultPropertyName = "_BaseColor";

    // The material's colour property.
    std::string PropertyName{DefaultPropertyName};
    // Every platform not named below.
    TintSetting Default;
    TintSetting Switch;
    TintSetting PS5;
    TintSetting XboxOne;
    // The renderer of this object unless set.
    engine::Ref<engine::Renderer> Target;

    // The setting of the platform the game runs on.
    const TintSetting& CurrentSetting() const;
    // Writes the current platform's colour into the target's property block, when that setting is
    // enabled and the target's material has the property. A missing target throws.
    void Apply();

    static void DescribeFields(engine::Fields<RendererTint>& f) {
        using T = RendererTint;
        f("PropertyName", &T::PropertyName)("Default", &T::Default)("Switch", &T::Switch)("PS5", &T::PS5)(
            "XboxOne", &T::XboxOne)("Target", &T::Target);
    }

protected:
    void Awake() override;
    void Start() override { Apply(); }
};

}  // namespace orvane
