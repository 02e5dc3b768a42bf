/*
 * Recolours by converting RGB to hue, saturation and brightness, replacing the hue and converting
 * back. ChangeHue walks an object's hierarchy and hands each kind of component to its own helper.
 * Material colours go through SetHue, which keeps brightness above 1, while lights and particle
 * colours go through WithHue, which clamps. Trail materials are copied before they are recoloured,
 * and a set of instance IDs shared by all calls records which materials are such copies.
 */
#include "rendering/effects/ColorHelper.h"

#include "rendering/effects/ShaderColorGradient.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

namespace orvane {

using engine::Color;
using engine::Material;

namespace {

// Trail materials this class copied. A copy replaced by a newer one is destroyed, so recolouring a
// pooled effect again and again keeps one copy per renderer.
std::unordered_set<int32_t>& TrailCopies() {
    static std::unordered_set<int32_t> ids;
    return ids;
}

void RehueMaterial(Material* m, float hue) {
    // Shaders differ in which of these properties they have, and SetMaterialHue does not check, so
    // the test has to happen here.
    for (std::string_view name : ColorHelper::ColorPropertyNames)
        if (m->HasProperty(name)) ColorHelper::SetMaterialHue(m, name, hue);
}

void RehueRenderer(engine::Renderer& renderer, float hue) {
    if (Material* m = renderer.material()) RehueMaterial(m, hue);
}

// HsbToColor clamps the channels, so a brightness above 1 comes back as 1 here; SetHue is the
// variant that keeps it.
Color WithHue(Color c, float hue) {
    HsbColor k = ColorHelper::ColorToHsb(c);
    k.h = hue;
    return ColorHelper::HsbToColor(k);
}

void RehueParticles(engine::ParticleSystem& ps, float hue) {
    auto main = ps.main();
    main.set_startColor(engine::MinMaxGradient(WithHue(main.startColor().color(), hue)));

    // The first key takes the hue; later keys keep their distance from it as the first two had it.
    auto overLifetime = ps.colorOverLifetime();
    engine::MinMaxGradient colour = overLifetime.color();
    engine::Gradient gradient = colour.gradient();
    std::vector<engine::GradientColorKey> keys = gradient.colorKeys();
    // Without colour keys there is nothing to shift, but the start colour above has already taken
    // the hue.
    if (keys.empty()) return;
    const float h0 = ColorHelper::ColorToHsb(keys[0].color).h;
    const float d = keys.size() > 1 ? std::abs(ColorHelper::ColorToHsb(keys[1].color).h - h0) : 0.0f;
    keys[0].color = WithHue(keys[0].color, hue);
    for (size_t k = 1; k < keys.size(); ++k) {
        const float hk = ColorHelper::ColorToHsb(keys[k].color).h;
        keys[k].color = WithHue(keys[k].color, engine::Mathf::Repeat(hk + d, 1.0f));
    }
    gradient.set_colorKeys(std::move(keys));
    colour.set_gradient(gradient);
    overLifetime.set_color(colour);
}

void CopyTrailMaterial(engine::ParticleSystemRenderer& renderer, float hue) {
    Material* old = renderer.trailMaterial();
    if (!old) return;
    // The hue goes onto a copy, so other users of the old material keep their colours.
    engine::Ref<Material> copy = engine::Object::New<Material>(*old);
    copy->set_name(old->name() + std::string(ColorHelper::InstanceNameSuffix));
    renderer.set_trailMaterial(copy.get());
    RehueMaterial(copy.get(), hue);
    // Erase finds an ID only if an earlier call made that material, so an original asset is never
    // destroyed here. The renderer already points to the new copy by now, so it is not left with a
    // destroyed material.
    if (TrailCopies().erase(old->GetInstanceID()) > 0) engine::Object::Destroy(old);
    TrailCopies().insert(copy->GetInstanceID());
}

}  // namespace

// Hue comes out in turns, not degrees: (1, 0.5, 0) has max 1 and min 0, so red leads with 0.5 * 60
// = 30 degrees, giving hue 0.083, saturation 1 and brightness 1. Black returns early, which avoids
// dividing by a max of 0, and greys keep hue 0. Alpha passes through.
HsbColor ColorHelper::ColorToHsb(Color c) {
    HsbColor k(0.0f, 0.0f, 0.0f, c.a);
    const float max = std::max({c.r, c.g, c.b});
    if (max <= 0.0f) return k;
    const float min = std::min({c.r, c.g, c.b});
    const float diff = max - min;
    float h = 0.0f;
    if (max > min) {
        // Green is tested first, then blue, so ties have a fixed outcome: yellow (1, 1, 0) takes
        // this branch and gets -60 + 120 = 60 degrees.
        if (std::abs(c.g - max) < 0.0001f) {
            h = (c.b - c.r) / diff * 60.0f + 120.0f;
        } else if (std::abs(c.b - max) < 0.0001f) {
            h = (c.r - c.g) / diff * 60.0f + 240.0f;
        } else {
            h = (c.g - c.b) / diff * 60.0f;
            // More blue than green makes the angle negative: (1, 0, 0.5) gives -30, which becomes
            // 330.
            if (c.b > c.g) h += 360.0f;
        }
        if (h < 0.0f) h += 360.0f;
    }
    k.h = h * (1.0f / 360.0f);
    k.s = diff / max;
    k.b = max;
    return k;
}

// Each sixth of the circle has one channel at full brightness, one at the floor m and one moving
// between them. Hue 0.25, saturation 0.5 and brightness 0.8 give 90 degrees, chroma 0.4 and m 0.4,
// so r = 0.4 + 0.4 * 30 / 60 = 0.6, g = 0.8 and b = 0.4.
Color ColorHelper::HsbToColor(HsbColor k) {
    float r = k.b, g = k.b, b = k.b;
    // With almost no saturation the hue has no effect and all three channels stay at the
    // brightness.
    if (std::abs(k.s) > 0.0001f) {
        const float e = k.h * 360.0f;
        const float chroma = k.b * k.s;
        const float m = k.b - chroma;
        if (e < 60.0f) {
            r = k.b, g = m + chroma * e / 60.0f, b = m;
        } else if (e < 120.0f) {
            r = m + chroma * (120.0f - e) / 60.0f, g = k.b, b = m;
        } else if (e < 180.0f) {
            r = m, g = k.b, b = m + chroma * (e - 120.0f) / 60.0f;
        } else if (e < 240.0f) {
            r = m, g = m + chroma * (240.0f - e) / 60.0f, b = k.b;
        } else if (e < 300.0f) {
            r = m + chroma * (e - 240.0f) / 60.0f, g = m, b = k.b;
        } else if (e <= 360.0f) {
            r = k.b, g = m, b = m + chroma * (360.0f - e) / 60.0f;
        } else {
            r = g = b = 0.0f;
        }
    }
    using engine::Mathf;
    return Color(Mathf::Clamp01(r), Mathf::Clamp01(g), Mathf::Clamp01(b), k.a);
}

Color ColorHelper::SetHue(Color c, float hue) {
    // The colour is scaled to brightness 1 for the conversion and back afterwards, so the clamp in
    // HsbToColor cannot cut bright colours: (4, 2, 0) turned to green becomes (0, 4, 0). The lower
    // bound keeps black from dividing by zero.
    const float v = std::max(ColorToHsb(c).b, 0.0001f);
    HsbColor k = ColorToHsb(c / v);
    k.h = hue;
    Color result = HsbToColor(k) * v;
    // Taken from the input, so the scaling by v cannot change the alpha.
    result.a = c.a;
    return result;
}

Material* ColorHelper::SetMaterialHue(Material* material, std::string_view property, float hue) {
    if (!material) throw engine::NullReferenceException();
    material->SetColor(property, SetHue(material->GetColor(property), hue));
    return material;
}

Material* ColorHelper::SetMaterialAlpha(Material* material, std::string_view property, float alpha) {
    if (!material) throw engine::NullReferenceException();
    Color c = material->GetColor(property);
    c.a = alpha;
    material->SetColor(property, c);
    return material;
}

void ColorHelper::ChangeHue(engine::GameObject* root, float hue) {
    if (!root) throw engine::NullReferenceException();
    for (const auto& r : root->GetComponentsInChildren<engine::Renderer>(true))
        if (r) RehueRenderer(*r, hue);
    for (const auto& r : root->GetComponentsInChildren<engine::ParticleSystemRenderer>(true))
        if (r) CopyTrailMaterial(*r, hue);
    // Setting the same hue again changes nothing more, so a renderer that the first loop has
    // already handled is not harmed by a second visit.
    for (const auto& r : root->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        if (r) RehueRenderer(*r, hue);
    for (const auto& light : root->GetComponentsInChildren<engine::Light>(true))
        if (light) light->set_color(WithHue(light->color(), hue));
    for (const auto& ps : root->GetComponentsInChildren<engine::ParticleSystem>(true))
        if (ps) RehueParticles(*ps, hue);
    for (const auto& gradient : root->GetComponentsInChildren<ShaderColorGradient>(true))
        if (gradient) gradient->hue = hue;
}

}  // namespace orvane
