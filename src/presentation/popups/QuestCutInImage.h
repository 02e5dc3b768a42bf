#pragma once

#include "addressables/AsyncOperationHandle.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"
#include "ui/Image.h"

#include <vector>

namespace localization {
class StringTable;
}

namespace orvane {

// The current quest's picture as an animated cut-in: each time its object is activated it loads the
// quest's image into its images and plays the cut-in sound; it hides when its animation has played.
class QuestCutInImage : public engine::MonoBehaviour {
public:
    static constexpr const char* TableName = "QuestCutIn";
    static constexpr const char* FallbackKey = "Default";
    static constexpr const char* MissingEntryLog = "QuestCutInImage: no cut-in entry for the quest; the default is shown";
    static constexpr const char* LoadFailedLog = "QuestCutInImage: the cut-in image could not be loaded";

    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<ui::Image>> images;
    engine::Ref<engine::Behaviour> container;
    engine::Ref<localization::StringTable> stringTable;
    addressables::AsyncOperationHandle<engine::Sprite> handle;
    engine::Ref<engine::Sprite> sprite;

    static task::Task<void> ShowAsync(engine::Ref<QuestCutInImage> self);
    static task::Task<void> LoadImageAsync(engine::Ref<QuestCutInImage> self);
    // Hides the object and clears the quest's showing flag.
    void Hide();
    void Tick();

    static void DescribeFields(engine::Fields<QuestCutInImage>& f);

protected:
    // Once per activation, not once per component.
    void OnEnable() override;
    void Update() override { Tick(); }
    void OnDestroy() override;

private:
    std::string LookUpAddress() const;
};

}  // namespace orvane
