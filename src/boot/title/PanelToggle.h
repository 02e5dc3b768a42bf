#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// Shows and hides a panel on the cancel input, moving the focus to its selection each time.
// Applies its initial state and binds itself when it starts.
class PanelToggle : public engine::MonoBehaviour {
public:
    bool InitiallyActive = false;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> Selection;

    static void Bind(PanelToggle& toggle);
    void ApplyInitial();
    void Toggle();

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(engine::Fields<PanelToggle>& f);
};

}  // namespace orvane
