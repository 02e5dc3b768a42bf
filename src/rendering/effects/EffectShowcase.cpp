#include "rendering/effects/EffectShowcase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/ReflectionProbe.h"
#include "engine/rendering/RenderSettings.h"

namespace orvane {

using engine::Input;
using engine::KeyCode;

namespace {

constexpr float NightSunIntensity = 0.05f;
constexpr float NightAmbientIntensity = 1.0f;
constexpr float NightReflectionIntensity = 0.2f;

}  // namespace

void EffectShowcase::Start() {
    const float dpi = engine::Screen::dpi();
    guiScale = dpi < 200.0f ? 1.0f : dpi / 200.0f;
    labelStyle.fontSize = static_cast<int>(15.0f * guiScale);
    ChangeEffect(0);
    if (sun) {
        savedSunIntensity = sun->intensity();
        savedSunRotation = sun->transform()->rotation();
        savedSunShadows = sun->shadows();
    }
    savedAmbientLight = engine::RenderSettings::ambientLight();
    savedAmbientIntensity = engine::RenderSettings::ambientIntensity();
    savedReflectionIntensity = engine::RenderSettings::reflectionIntensity();
    ToggleNight();
}

void EffectShowcase::ChangeEffect(int delta) {
    const int count = static_cast<int>(effectPrefabs.size());
    if (count == 0) return;
    currentIndex += delta;
    if (currentIndex > count - 1)
        currentIndex = 0;
    else if (currentIndex < 0)
        currentIndex = count - 1;
    if (currentInstance) {
        engine::Object::Destroy(currentInstance.get());
        RemoveClones();
    }
    const engine::Ref<engine::GameObject>& prefab = effectPrefabs[static_cast<size_t>(currentIndex)];
    currentInstance = prefab ? engine::Object::Instantiate(prefab, prefab->transform()->position(),
                                                           prefab->transform()->rotation())
                             : engine::Ref<engine::GameObject>();
    if (repeatIntervals.size() == effectPrefabs.size()) {
        CancelInvoke();
        const float interval = repeatIntervals[static_cast<size_t>(currentIndex)];
        if (interval > 0.1f) InvokeRepeating(RestartMethodName, interval, interval);
    }
}

void EffectShowcase::RemoveClones() {
    for (const auto& go : engine::Object::FindObjectsOfType<engine::GameObject>())
        if (go && go->name().find(CloneNameMarker) != std::string::npos) engine::Object::Destroy(go.get());
}

void EffectShowcase::RestartCurrent() {
    if (!currentInstance) return;
    currentInstance->SetActive(false);
    currentInstance->SetActive(true);
}

void EffectShowcase::ToggleNight() {
    keyLatch = true;
    if (reflectionProbe) reflectionProbe->RenderProbe();
    const bool toNight = !nightActive;
    if (sun) {
        sun->set_intensity(toNight ? NightSunIntensity : savedSunIntensity);
        sun->set_shadows(toNight ? engine::LightShadows::None : savedSunShadows);
    }
    for (const auto& light : extraLights)
        if (light) light->set_shadows(toNight ? savedSunShadows : engine::LightShadows::None);
    if (sun) sun->transform()->set_rotation(toNight ? engine::Quaternion::Euler(350.0f, 30.0f, 90.0f) : savedSunRotation);
    engine::RenderSettings::set_ambientLight(toNight ? engine::Color(0.1f, 0.1f, 0.1f, 1.0f) : savedAmbientLight);
    engine::RenderSettings::set_ambientIntensity(toNight ? NightAmbientIntensity : savedAmbientIntensity);
    engine::RenderSettings::set_reflectionIntensity(toNight ? NightReflectionIntensity : savedReflectionIntensity);
    nightActive = !nightActive;
}

void EffectShowcase::DrawGui() {
    const float s = guiScale;
    if (Input::GetKeyUp(KeyCode::LeftArrow) || Input::GetKeyUp(KeyCode::RightArrow) || Input::GetKeyUp(KeyCode::DownArrow))
        keyLatch = false;
    if (engine::GUI::Button(engine::Rect(10 * s, 15 * s, 135 * s, 37 * s), PreviousButtonText) ||
        (!keyLatch && Input::GetKeyDown(KeyCode::LeftArrow))) {
        keyLatch = true;
        ChangeEffect(-1);
    }
    if (engine::GUI::Button(engine::Rect(160 * s, 15 * s, 135 * s, 37 * s), NextButtonText) ||
        (!keyLatch && Input::GetKeyDown(KeyCode::RightArrow))) {
        keyLatch = true;
        ChangeEffect(+1);
    }
    if (engine::GUI::Button(engine::Rect(10 * s, 63 * s, 285 * s, 37 * s), NightButtonText) ||
        (!keyLatch && Input::GetKeyDown(KeyCode::DownArrow)))
        ToggleNight();
    engine::GUI::Label(engine::Rect(350 * s, 15 * s, 500 * s, 20 * s), ShowcaseHintText, labelStyle);
    const auto& prefab = effectPrefabs.empty() ? engine::Ref<engine::GameObject>()
                                               : effectPrefabs[static_cast<size_t>(currentIndex)];
    engine::GUI::Label(engine::Rect(350 * s, 35 * s, 160 * s, 20 * s),
                       std::string(EffectNamePrefix) + (prefab ? prefab->name() : std::string()), labelStyle);
}

void EffectShowcase::RegisterMessages(engine::MessageTable<EffectShowcase>& m) {
    m.Add(RestartMethodName, &EffectShowcase::RestartCurrent);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EffectShowcase, EffectShowcase)
