#pragma once
// Menu cursors on a small scene: highlight buttons placed in a column, a cursor object at its own
// depth, the options fixture's gamepad and event system. The UI focus service's own per-frame
// check is off, so that only the cursor moves the selection.
#include "presentation/assets/AssetManager.h"
#include "presentation/focus/CursorTargetHighlight.h"

#include "src/ui/menu/OptionsFixture.h"

#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace menucursortest {

using engine::GameObject;
using engine::Player;
using engine::Ref;
using orvane::CursorTargetHighlight;

class MenuCursorTest : public optionstest::OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        orvane::SelectableNavigation::Instance()->SetIsActive(false);
        cursorObject = GameObject::Create("CursorImage");
        cursorObject->transform()->set_position({0.0f, 0.0f, 5.0f});
        sound::SoundManager::ClearRecorded();
    }

    // Buttons named Item0.. at x 10 and y 0, -20, -40 ..., each at depth 2.
    std::vector<Ref<CursorTargetHighlight>> MakeItems(int count) {
        std::vector<Ref<CursorTargetHighlight>> items;
        for (int i = 0; i < count; ++i) {
            auto item = MakeButton("Item" + std::to_string(i));
            item->transform()->set_position({10.0f, -20.0f * static_cast<float>(i), 2.0f});
            items.push_back(item);
        }
        return items;
    }
    // A cursor of type T on an inactive object, set up by the caller and then activated.
    template <class T>
    Ref<T> MakeCursor() {
        auto object = GameObject::Create("Cursor");
        object->SetActive(false);
        auto cursor = object->AddComponent<T>();
        cursor->CursorObject = cursorObject;
        return cursor;
    }
    static int CursorSounds() { return Plays(orvane::AssetManager::Instance()->GetAssetSlot06()->GetName()); }
    void SelectInEvents(const Ref<CursorTargetHighlight>& item) { events->SetSelectedGameObject(item->gameObject()); }

    Ref<GameObject> cursorObject;
};

}  // namespace menucursortest
