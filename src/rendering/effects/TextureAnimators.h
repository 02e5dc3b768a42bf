#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/serialization/Fields.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace orvane {

// Textures an effect animates. Each member stands for the shader texture property of the same name
// with the shaders' leading underscore ("_MainTex" for MainTex).
enum class TexturePropertyName : int32_t {
    MainTex = 0,
    BaseMap = 1,
    MaskTex = 2,
    NoiseTex = 3,
    DistortTex = 4,
    EmissionMap = 5,
    CutoutTex = 6,
    DetailTex = 7,
    FlowTex = 8,
};

// The shader property name of a member; a value outside the members gives its number.
std::string ToString(TexturePropertyName name);

// Plays a texture laid out as a grid of frames, frame 0 at the top left, optionally blending each frame
// into the next through the next-frame vector, the blend amount and the blend keyword.
class TextureSheetAnimator : public engine::MonoBehaviour {
public:
    static constexpr const char* BlendKeyword = "_FRAMEBLEND_ON";
    static constexpr const char* NextFrameProperty = "_NextFrame";
    static constexpr const char* BlendProperty = "_FrameBlend";

    int tilesX = 4;
    int tilesY = 4;
    int framesPerSecond = 32;
    bool loop = true;
    bool reverse = false;
    bool blendFrames = true;
    std::vector<TexturePropertyName> textureProperties{TexturePropertyName::MainTex};
    engine::Ref<engine::Renderer> targetRenderer;
    engine::Ref<engine::Material> material;
    float startTime = 0.0f;
    bool running = false;
    int currentFrame = 0;
    int totalFrames = 0;
    float blendTimer = 0.0f;
    float tileWidth = 0.0f;
    float tileHeight = 0.0f;
    bool started = false;
    float lastRealtime = 0.0f;

    void Init();
    void Advance();
    void RefreshMaterial();
    void UpdateFrame();
    void UpdateBlend();
    float FrameDeltaTime();

    static void DescribeFields(engine::Fields<TextureSheetAnimator>& f) {
        using C = TextureSheetAnimator;
        f("tilesX", &C::tilesX)("tilesY", &C::tilesY)("framesPerSecond", &C::framesPerSecond)("loop", &C::loop)(
            "reverse", &C::reverse)("blendFrames", &C::blendFrames)("textureProperties", &C::textureProperties);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override { Advance(); }

private:
    // A sheet without tiles has no frames: nothing is written.
    bool HasTiles() const { return tilesX > 0 && tilesY > 0; }
};

// Scrolls one texture of its renderer's or projector's material at a constant speed.
class TextureOffsetScroller : public engine::MonoBehaviour {
public:
    engine::Vector2 speed{1.0f, 0.0f};
    TexturePropertyName textureProperty = TexturePropertyName::MainTex;
    engine::Vector2 offset{0.0f, 0.0f};
    engine::Ref<engine::Material> material;

    static void DescribeFields(engine::Fields<TextureOffsetScroller>& f) {
        f("speed", &TextureOffsetScroller::speed)("textureProperty", &TextureOffsetScroller::textureProperty);
    }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace orvane
