#pragma once
// A HUD over a world: the main camera, a registered HUD root with its popup queue, a HUD area on a
// canvas, and the player's controller in the scene's object registry.
#include "character/player/PlayerController.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/gauges/AutoHudPanel.h"
#include "ui/hud/popups/EffectPopupQueue.h"
#include "ui/hud/HudRoot.h"

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "ui/Canvas.h"
#include "ui/UIBehaviour.h"

#include "src/foundation/CharacterFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane::testing {

struct HudScene {
    engine::Ref<engine::Camera> camera;
    engine::Ref<HudRoot> hud;
    engine::Ref<EffectPopupQueue> queue;
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<ui::RectTransform> area;
    engine::Ref<SceneObjectDirectory> directory;

    HudScene() {
        engine::Player::SetFrameRate(60);
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        auto cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->set_tag("MainCamera");
        cameraObject->transform()->set_position(engine::Vector3(0, 1, -10));
        camera = cameraObject->AddComponent<engine::Camera>();

        auto hudObject = engine::GameObject::Create("Hud");
        hud = hudObject->AddComponent<HudRoot>();
        GlobalGameState::SetHud(hud);
        queue = engine::GameObject::Create("PopupQueue")->AddComponent<EffectPopupQueue>();
        hud->hudPanel = engine::GameObject::Create("Panel")->AddComponent<AutoHudPanel>();
        hud->hudPanel->effectPopupQueue = queue;

        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<ui::Canvas>();
        auto areaObject = engine::GameObject::Create("Area");
        area = engine::Ref<ui::RectTransform>(ui::EnsureRectTransform(areaObject.get()));
        area->SetParent(canvas->transformPtr(), false);

        directory = engine::GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
    }

    // A spawner component on a child of the canvas, so that what it spawns lands on the canvas.
    template <class T>
    engine::Ref<T> AddSpawner(const std::string& name) {
        auto object = engine::GameObject::Create(name);
        object->transform()->SetParent(canvas->transformPtr(), false);
        return object->AddComponent<T>();
    }

    // The player's controller, registered under its fixed name, controlling a character at the position.
    engine::Ref<PlayerController> AddPlayer(const engine::Vector3& position, bool withCharacter = true) {
        auto object = engine::GameObject::Create("PlayerController");
        auto player = object->AddComponent<PlayerController>();
        directory->Registry->RegisterObject(player, PlayerController::ObjectName);
        if (withCharacter) {
            auto body = engine::GameObject::Create("Hero");
            body->transform()->set_position(position);
            player->ControlledCharacter = body->AddComponent<chartest::TestCharacter>();
        } else {
            object->transform()->set_position(position);
        }
        return player;
    }
};

}  // namespace orvane::testing
