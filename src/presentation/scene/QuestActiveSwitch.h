#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace orvane {

// At start-up, shows one group of objects while a quest is active and the other group while none is.
// A later change of the quest flag is not followed.
class QuestActiveSwitch : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> ShownWhileQuestActive;
    std::vector<engine::Ref<engine::GameObject>> ShownWhileNoQuest;

    void Start() override;

    static void DescribeFields(engine::Fields<QuestActiveSwitch>& f) {
        f("ShownWhileQuestActive", &QuestActiveSwitch::ShownWhileQuestActive)(
            "ShownWhileNoQuest", &QuestActiveSwitch::ShownWhileNoQuest);
    }
};

}  // namespace orvane
