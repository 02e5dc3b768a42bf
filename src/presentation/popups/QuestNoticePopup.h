#pragma once

#include "presentation/popups/ItemRewardPopup.h"
#include "presentation/popups/QuestAcceptedPanel.h"
#include "presentation/popups/QuestCompletedPanel.h"
#include "presentation/popups/QuestCutInImage.h"
#include "presentation/popups/QuestRewardPopup.h"
#include "presentation/popups/ResidualQuestAcceptedPanel.h"
#include "presentation/popups/ResidualQuestCompletedPanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "inputsys/InputAction.h"
#include "rx/Disposable.h"
#include "ui/Graphic.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The HUD's quest announcements: a new-quest popup when a quest is accepted and a quest-completed
// popup per completion (the latest first, the earlier ones chained after it), one at a time. While
// one is shown the world is paused, the HUD canvas is in front and the UI input lock is held; the
// back action closes it once its opening animation has played. Main and residual-thought quests
// have panels of their own. Also answers look-ups of quests by name.
class QuestNoticePopup : public engine::MonoBehaviour {
public:
    static constexpr float BackdropFadeSeconds = 0.5f;
    static constexpr int32_t FrontSortingOrder = 100;
    static constexpr std::string_view NoMapControllerLog =
        "QuestNoticePopup: no map controller or current quest for the residual-thought confirmation";

    engine::Ref<ui::Graphic> FadeGraphic;
    engine::Ref<QuestAcceptedPanel> MainAcceptedPanel;
    engine::Ref<QuestCompletedPanel> MainCompletedPanel;
    engine::Ref<ResidualQuestAcceptedPanel> ResidualAcceptedPanel;
    engine::Ref<ResidualQuestCompletedPanel> ResidualCompletedPanel;
    int32_t PendingAcceptedId = 0;
    // 0 while none is shown, also between two completions of a chain.
    int32_t ShownCompletedId = 0;
    std::vector<int32_t> CompletedQueue;
    bool IsOpen = false;
    engine::Ref<engine::Animator> MainAcceptedAnimator;
    engine::Ref<engine::Animator> MainCompletedAnimator;
    engine::Ref<engine::Component> MainCompletedChain;
    engine::Ref<engine::Animator> ResidualAcceptedAnimator;
    engine::Ref<engine::Animator> ResidualCompletedAnimator;
    engine::Ref<engine::Component> ResidualCompletedChain;
    // The reward views of the completed popups, filled as a completion shows; either may be absent.
    engine::Ref<ItemRewardPopup> ItemReward;
    engine::Ref<QuestRewardPopup> QuestReward;
    // The HUD's quest cut-in, shown once a residual-thought quest's acceptance is confirmed; may be
    // absent.
    engine::Ref<QuestCutInImage> CutIn;
    bool Chaining = false;
    bool Animating = false;
    // Kind of the latest acceptance: the main quest table has its id.
    bool IsMain = false;
    // Kind of the completion shown now, decided by its own id.
    bool CompletedIsMain = false;

    void Start() override;
    void Update() override { OnUpdate(); }
    void OnDestroy() override;

    void OnQuestAccepted(int32_t id);
    void OnQuestCompleted(int32_t id) { CompletedQueue.push_back(id); }
    void OnUpdate();
    void Open();
    void Close();
    bool TryFinish();
    bool AnyPopupFinished() const;
    void ArmConfirm();
    void ConfirmAccepted();
    void ConfirmCompleted();

    // The first main quest of the name that is neither under way nor cleared; -1 when none.
    static int32_t FindNewQuestId(const std::string& name);
    static int32_t FindNewResidualQuestId(const std::string& name);
    // The first main quest of the name; -1 when none.
    static int32_t FindQuestIdByName(const std::string& name);
    bool IsPendingMainQuest() const;

    static void DescribeFields(engine::Fields<QuestNoticePopup>& f) {
        f("FadeGraphic", &QuestNoticePopup::FadeGraphic)("MainAcceptedPanel", &QuestNoticePopup::MainAcceptedPanel)(
            "MainCompletedPanel", &QuestNoticePopup::MainCompletedPanel)(
            "ResidualAcceptedPanel", &QuestNoticePopup::ResidualAcceptedPanel)(
            "ResidualCompletedPanel", &QuestNoticePopup::ResidualCompletedPanel)(
            "MainAcceptedAnimator", &QuestNoticePopup::MainAcceptedAnimator)(
            "MainCompletedAnimator", &QuestNoticePopup::MainCompletedAnimator)(
            "MainCompletedChain", &QuestNoticePopup::MainCompletedChain)(
            "ResidualAcceptedAnimator", &QuestNoticePopup::ResidualAcceptedAnimator)(
            "ResidualCompletedAnimator", &QuestNoticePopup::ResidualCompletedAnimator)(
            "ResidualCompletedChain", &QuestNoticePopup::ResidualCompletedChain)(
            "ItemReward", &QuestNoticePopup::ItemReward)("QuestReward", &QuestNoticePopup::QuestReward)(
            "CutIn", &QuestNoticePopup::CutIn);
    }

private:
    // The back action of the UI map; none before the input hub exists.
    static inputsys::InputAction* BackAction();
    void ShowAccepted();
    void ShowCompleted(int32_t id);
    void ConfirmResidual();
    // Shows the HUD's cut-in of the current quest (it hides itself when its animation ends).
    void ShowCutIn();
    void Detach();
    // The completed panel of the main (true) or the residual-thought kind.
    engine::Ref<engine::Component> CompletedPanel(bool main) const;

    rx::Disposable accepted_;
    rx::Disposable completed_;
    inputsys::InputAction* armedOn_ = nullptr;
};

}  // namespace orvane
