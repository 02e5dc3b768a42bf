/*
 * Animates textures through a material's tiling and offset, either in steps over a grid of frames
 * or as a steady scroll. The sheet animator derives its frame from the time since its start, so a
 * slow update skips frames instead of slowing playback. Each advance refreshes the material, sets
 * the frame and then the blend, which relies on the frame just chosen. The scroller instead adds
 * to its offset on every update.
 */
#include "rendering/effects/TextureAnimators.h"

#include <array>
#include <string_view>

#include "rendering/effects/ColorHelper.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Projector.h"
#include "engine/rendering/Renderer.h"

namespace orvane {

std::string ToString(TexturePropertyName name) {
    // The order must match the enumeration's values: 3 gives _NoiseTex, while 9 is out of range
    // and gives "9".
    static constexpr std::array<std::string_view, 9> names = {
        "_MainTex", "_BaseMap", "_MaskTex", "_NoiseTex", "_DistortTex", "_EmissionMap", "_CutoutTex", "_DetailTex", "_FlowTex",
    };
    const auto index = static_cast<int32_t>(name);
    if (index < 0 || index >= static_cast<int32_t>(names.size())) return std::to_string(index);
    return std::string(names[static_cast<size_t>(index)]);
}

namespace {

// The game always plays here; the editor's real-time clock is for a game that does not.
float Clock() {
    return engine::Application::isPlaying() ? engine::Time::time() : engine::Time::realtimeSinceStartup();
}

}  // namespace

void TextureSheetAnimator::Start() {
    Init();
    started = true;
}

void TextureSheetAnimator::OnEnable() {
    // The first enable comes before Start, which does the setup itself; later enables restart from
    // frame 0.
    if (started) Init();
}

void TextureSheetAnimator::Init() {
    targetRenderer = GetComponent<engine::Renderer>();
    RefreshMaterial();
    currentFrame = 0;
    running = true;
    totalFrames = tilesX * tilesY;
    // Must come before the divisions by the tile counts.
    if (!HasTiles()) return;
    tileWidth = 1.0f / static_cast<float>(tilesX);
    tileHeight = 1.0f / static_cast<float>(tilesY);
    startTime = Clock();
    if (!material) return;
    for (TexturePropertyName p : textureProperties) {
        material->SetTextureScale(orvane::ToString(p), {tileWidth, tileHeight});
        material->SetTextureOffset(orvane::ToString(p), {0.0f, 0.0f});
    }
}

void TextureSheetAnimator::Advance() {
    if (!running || !HasTiles()) return;
    RefreshMaterial();
    UpdateFrame();
    if (blendFrames) UpdateBlend();
}

void TextureSheetAnimator::RefreshMaterial() {
    if (!targetRenderer) return;
    // Called for its side effect: afterwards the shared material is that instance, so writes do
    // not reach the asset other renderers use.
    if (engine::Application::isPlaying()) targetRenderer->material();  // the renderer's own instance
    material = engine::Ref<engine::Material>(targetRenderer->sharedMaterial());
    if (!material) return;
    if (blendFrames)
        material->EnableKeyword(BlendKeyword);
    else
        material->DisableKeyword(BlendKeyword);
}

void TextureSheetAnimator::UpdateFrame() {
    int f = static_cast<int>((Clock() - startTime) * static_cast<float>(framesPerSecond));
    // A wrapped number below the current frame means the sheet has run through. With 16 frames at
    // 32 per second, half a second gives 16, which wraps to 0 and stops playback with the last
    // written frame still showing.
    if (!loop && f % totalFrames < currentFrame) {
        running = false;
        return;
    }
    f %= totalFrames;
    if (blendFrames && f != currentFrame) blendTimer = 0.0f;
    currentFrame = f;
    const int shown = reverse ? totalFrames - f - 1 : f;
    // Texture offsets count from the bottom but rows from the top, so the row is subtracted. In a
    // 4 by 4 sheet, frame 5 is column 1, row 1: x is 0.25 and y is 1 - 0.25 - 0.25 = 0.5.
    const engine::Vector2 at{static_cast<float>(shown % tilesX) * tileWidth,
                             1.0f - tileHeight - static_cast<float>(shown / tilesX) * tileHeight};
    if (!material) return;
    for (TexturePropertyName p : textureProperties) {
        material->SetTextureScale(orvane::ToString(p), {tileWidth, tileHeight});
        material->SetTextureOffset(orvane::ToString(p), at);
    }
}

void TextureSheetAnimator::UpdateBlend() {
    blendTimer += FrameDeltaTime();
    int next = currentFrame + 1;
    // The last frame blends into itself, even when looping. Mirroring follows the step: of 16
    // frames, frame 3 in reverse shows tile 12 and blends toward tile 11.
    if (next == totalFrames) next = currentFrame;
    if (reverse) next = totalFrames - next - 1;
    if (!material) return;
    material->SetVector(NextFrameProperty,
                        engine::Vector4(tileWidth, tileHeight, static_cast<float>(next % tilesX) * tileWidth,
                                        1.0f - tileHeight - static_cast<float>(next / tilesX) * tileHeight));
    // At 32 frames per second, 1/64 second into a frame gives 0.5; the clamp holds the blend at 1
    // if the frame lasts longer.
    material->SetFloat(BlendProperty, engine::Mathf::Clamp01(static_cast<float>(framesPerSecond) * blendTimer));
}

float TextureSheetAnimator::FrameDeltaTime() {
    if (engine::Application::isPlaying()) return engine::Time::deltaTime();
    const float now = engine::Time::realtimeSinceStartup();
    const float dt = now - lastRealtime;
    lastRealtime = now;
    return dt;
}

void TextureOffsetScroller::Start() {
    if (auto r = GetComponent<engine::Renderer>()) {
        material = engine::Ref<engine::Material>(r->material());
        return;
    }
    auto projector = GetComponent<engine::Projector>();
    if (!projector || !projector->material()) return;
    engine::Material* current = projector->material();
    const std::string& name = current->name();
    // A copy made here (or by the hue recolouring) carries the suffix, so it is not copied again.
    const std::string_view marker = ColorHelper::InstanceNameSuffix;
    if (!(name.size() >= marker.size() && name.compare(name.size() - marker.size(), marker.size(), marker) == 0)) {
        // Unlike a renderer's, a projector's material is not instanced on access, so scrolling it
        // directly would move the texture for all its users.
        engine::Ref<engine::Material> copy = engine::Object::New<engine::Material>(*current);
        copy->set_name(name + std::string(ColorHelper::InstanceNameSuffix));
        projector->set_material(copy.get());
    }
    material = engine::Ref<engine::Material>(projector->material());
}

void TextureOffsetScroller::Update() {
    // Adding up steps lets the speed change midway without a jump in the offset.
    offset += speed * engine::Time::deltaTime();
    if (material) material->SetTextureOffset(orvane::ToString(textureProperty), offset);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TextureSheetAnimator, TextureSheetAnimator)
ENGINE_REGISTER_TYPE_NAMED(orvane::TextureOffsetScroller, TextureOffsetScroller)
