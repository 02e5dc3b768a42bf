#pragma once

#include "ui/info/quest/QuestDetailPanel.h"
#include "ui/info/quest/QuestListScreen.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace engine {
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// The quest page: fills the list from the quest records when shown and shows the selected quest in
// the detail panel; hiding it hides the rows and closes the panel.
class QuestScreen : public engine::MonoBehaviour {
public:
    engine::Ref<QuestListScreen> List;
    engine::Ref<QuestDetailPanel> Detail;

    // The enable routine.
    void Open();
    // The disable routine, also a UI event of the page.
    void Close();
    void OnSelectionChanged(int32_t questId, int32_t kind);
    void FocusList();

    void OnEnable() override { Open(); }
    void OnDisable() override { Close(); }

    static void DescribeFields(engine::Fields<QuestScreen>& f);
    static void RegisterMessages(engine::MessageTable<QuestScreen>& m);

private:
    void StopListening();

    engine::Ref<QuestListScreen> listenedTo_;
    ui::UnityEvent<int32_t, int32_t>::ListenerId listener_ = 0;
};

}  // namespace orvane
