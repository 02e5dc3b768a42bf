#pragma once
// Scenes for the picking tests: a main camera at the origin looking along +z on a 1920 x 1080 screen,
// virtual mouse and keyboard (presses take effect at the next frame), pickable boxes with meshes.

#include "HighlightFixture.h"

#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightManager.h"
#include "rendering/highlight/HighlightProfile.h"

#include "engine/Engine.h"
#include "engine/core/ScriptableObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "ui/BaseRaycaster.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

#include <string>
#include <vector>

namespace picking_fixture {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

struct PickScene {
    inputsys::Keyboard* keyboard = nullptr;
    inputsys::Mouse* mouse = nullptr;
    Ref<engine::Camera> camera;
    Ref<engine::Mesh> mesh = highlight_fixture::TriangleMesh();

    PickScene() {
        engine::Screen::SetResolution(1920, 1080, false);
        inputsys::InputSystem::Reset();
        engine::Input::GetKey(engine::KeyCode::A);  // the legacy input reads the devices below
        keyboard = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
        mouse = inputsys::InputSystem::AddDevice<inputsys::Mouse>();
        auto go = GameObject::Create("Camera");
        go->set_tag("MainCamera");
        camera = go->AddComponent<engine::Camera>();
        orvane::HighlightManager::ResetStatics();
    }
    ~PickScene() { inputsys::InputSystem::Reset(); }
    PickScene(const PickScene&) = delete;
    PickScene& operator=(const PickScene&) = delete;

    // A box collider with a mesh at a point in front of the camera, with its own effect when asked.
    Ref<GameObject> Box(const std::string& name, const Vector3& position, bool withEffect = true,
                        Transform* parent = nullptr) {
        auto go = highlight_fixture::MeshObject(name, mesh, parent);
        go->transform()->set_position(position);
        go->AddComponent<engine::BoxCollider>();
        if (withEffect) go->AddComponent<orvane::HighlightEffect>();
        return go;
    }
    static Ref<orvane::HighlightEffect> EffectOf(const Ref<GameObject>& go) {
        return go->GetComponent<orvane::HighlightEffect>();
    }

    // The mouse moves onto the screen point of a world position.
    void PointAt(const Vector3& world) {
        const Vector3 p = camera->WorldToScreenPoint(world);
        mouse->position().QueueValue({p.x, p.y});
    }
    void PointAtScreen(const Vector2& p) { mouse->position().QueueValue(p); }
    // A frame with the left button going down, then a frame with it released.
    void Click() {
        mouse->leftButton().Press();
        engine::Player::Step();
        mouse->leftButton().Release();
        engine::Player::Step();
    }
    void Press(inputsys::Key k) { (*keyboard)[k].Press(); }
    void Release(inputsys::Key k) { (*keyboard)[k].Release(); }

    // A screen-space canvas whose image covers the screen centre.
    static Ref<GameObject> UiPanel() {
        auto canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<ui::Canvas>();
        canvasObject->AddComponent<ui::GraphicRaycaster>();
        auto panel = GameObject::Create("Panel");
        ui::RectTransform* rt = ui::EnsureRectTransform(panel.get());
        rt->SetParent(canvasObject->transformPtr(), false);
        rt->set_sizeDelta({400, 400});
        rt->set_anchoredPosition({0, 0});
        panel->AddComponent<ui::Image>();
        return canvasObject;
    }

    // A look whose glow tells it apart.
    static Ref<orvane::HighlightProfile> Look(float glow) {
        auto p = engine::ScriptableObject::CreateInstance<orvane::HighlightProfile>();
        p->glow = glow;
        return p;
    }
};

// Records what a highlight event was told; answers with `answer`.
struct EventLog {
    std::vector<std::string> names;
    bool answer = true;
    auto Handler(std::string tag) {
        return [this, tag](GameObject* go) {
            names.push_back(tag + ":" + (go ? go->name() : std::string("none")));
            return answer;
        };
    }
};

}  // namespace picking_fixture
