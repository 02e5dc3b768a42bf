#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "render/ScriptableRendererFeature.h"

#include <string>
#include <string_view>
#include <tsl/ordered_map.h>

namespace orvane {

// Switches one named render feature of the active cameras' renderers. The features are collected
// once, when the component starts; cameras and renderers made later are not seen. The feature is
// never switched on when the game runs on the Switch, and it starts switched off in the title scene.
class RendererFeatureToggle : public engine::MonoBehaviour {
public:
    static constexpr std::string_view DefaultFeatureName = "QuestOverlay";
    // The scene in which the feature is switched off when the toggle starts.
    static constexpr std::string_view SwitchedOffSceneName = "Title";

    std::string FeatureName{DefaultFeatureName};
    // The collected features by name; of two with the same name the one collected later.
    tsl::ordered_map<std::string, engine::Ref<render::ScriptableRendererFeature>> Features;

    // Collects the features of the universal renderers of every active camera (each renderer once).
    void CollectFeatures();
    // Sets the active flag of the collected feature named FeatureName (collecting them first when
    // none are, as before the toggle has started); on the Switch only false is applied.
    void SetFeatureActive(bool active);

    static void DescribeFields(engine::Fields<RendererFeatureToggle>& f) {
        f("FeatureName", &RendererFeatureToggle::FeatureName);
    }

protected:
    void Start() override;
};

}  // namespace orvane
