#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "localization/StringTable.h"
#include "rx/Disposable.h"
#include "task/Task.h"
#include "ui/RectTransform.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <string>

namespace orvane {

// A battle notice stacked below the ones before it: a localized text, or a counter of the form
// name, count and total. It joins the window loader's notices when it wakes, and leaves once its
// second animation has played (or freezes after its first while a battle override is set).
class BattleNotice : public engine::MonoBehaviour {
public:
    static constexpr const char* CounterKindA = "DefeatCount";
    static constexpr const char* CounterKindB = "ClearCount";
    static constexpr const char* TextKindA = "Countdown";
    static constexpr const char* TextKindB = "Survive";
    static constexpr const char* DefaultKey = "BattleNotice";
    static constexpr const char* CountSeparator = " ";
    static constexpr const char* TotalSeparator = "/";
    // Canvas units between two stacked notices.
    static constexpr float StackStep = 150.0f;

    std::int32_t value = 0;
    engine::Ref<ui::TMP_Text> noticeText;
    engine::Ref<ui::RectTransform> rect;
    localization::TableReference localizedTable;
    engine::Ref<localization::StringTable> table;
    std::int32_t count = 0;
    std::int32_t total = 2;
    std::string counterName;
    engine::Ref<engine::Animator> animatorA;
    engine::Ref<engine::Animator> animatorB;
    rx::Disposable tickSubscription;

    // Sets the text for the kind and starts ticking; runs to its end at once.
    task::Task<void> ShowAsync(std::string kind, std::int32_t shownValue);
    // Raises the counter and rebuilds its text.
    void Increment();
    void Tick();

    static void DescribeFields(engine::Fields<BattleNotice>& f) {
        f("noticeText", &BattleNotice::noticeText)("rect", &BattleNotice::rect)(
            "localizedTable", &BattleNotice::localizedTable)("animatorA", &BattleNotice::animatorA)(
            "animatorB", &BattleNotice::animatorB);
    }

protected:
    void Awake() override;
    void OnDestroy() override { tickSubscription.Dispose(); }

private:
    std::string Entry(const std::string& key) const;
    void ShowCounter();
    bool isCounter_ = false;
};

}  // namespace orvane
