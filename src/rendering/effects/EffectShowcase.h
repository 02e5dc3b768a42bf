#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUI.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/RenderTypes.h"
#include "engine/serialization/Fields.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/ReflectionProbe.h"

namespace engine {
class Light;
class ReflectionProbe;
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// Browses effect prefabs one live instance at a time, by on-screen buttons or the arrow keys, replays
// the current one at its interval and switches the lighting between the scene's own and a night preset.
class EffectShowcase : public engine::MonoBehaviour {
public:
    static constexpr const char* PreviousButtonText = "< Previous";
    static constexpr const char* NextButtonText = "Next >";
    static constexpr const char* NightButtonText = "Day / Night";
    static constexpr const char* ShowcaseHintText = "Arrow keys: left and right change the effect, down the lighting";
    static constexpr const char* EffectNamePrefix = "Effect: ";
    static constexpr const char* CloneNameMarker = "(Clone)";
    static constexpr const char* RestartMethodName = "RestartCurrent";

    std::vector<engine::Ref<engine::GameObject>> effectPrefabs;
    std::vector<float> repeatIntervals;  // used only with one entry per prefab
    engine::Ref<engine::Light> sun;
    engine::Ref<engine::ReflectionProbe> reflectionProbe;
    std::vector<engine::Ref<engine::Light>> extraLights;
    bool nightActive = false;
    int currentIndex = 0;
    engine::Ref<engine::GameObject> currentInstance;
    engine::GUIStyle labelStyle;
    float guiScale = 1.0f;
    float savedSunIntensity = 0.0f;
    engine::Quaternion savedSunRotation;
    engine::Color savedAmbientLight;
    float savedAmbientIntensity = 0.0f;
    float savedReflectionIntensity = 0.0f;
    engine::LightShadows savedSunShadows = engine::LightShadows::None;
    bool keyLatch = false;

    // Steps by delta with one wrap either way; does nothing without prefabs.
    void ChangeEffect(int delta);
    void ToggleNight();
    void RemoveClones();
    void RestartCurrent();
    void DrawGui();

    static void DescribeFields(engine::Fields<EffectShowcase>& f) {
        f("effectPrefabs", &EffectShowcase::effectPrefabs)("repeatIntervals", &EffectShowcase::repeatIntervals)(
            "sun", &EffectShowcase::sun)("reflectionProbe", &EffectShowcase::reflectionProbe)(
            "extraLights", &EffectShowcase::extraLights)("nightActive", &EffectShowcase::nightActive);
    }
    static void RegisterMessages(engine::MessageTable<EffectShowcase>& m);

protected:
    void Start() override;
    void OnGUI() override { DrawGui(); }
};

}  // namespace orvane
