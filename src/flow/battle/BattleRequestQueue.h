#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

class CharacterBase;

// The win conditions of the current battle entry, kept until they are armed, and the battle's phase
// count. One queue lives as long as its battle context.
class BattleRequestQueue {
public:
    struct Record {
        virtual ~Record() = default;
        std::string Id;
    };
    struct HpRequest : Record {
        std::string TargetName;
        std::int32_t Percent = 0;
        HpRequest() = default;
        HpRequest(std::string id, std::string target, std::int32_t percent)
            : TargetName(std::move(target)), Percent(percent) { Id = std::move(id); }
    };
    struct TimerRequest : Record {
        std::int32_t Seconds = 0;
        TimerRequest() = default;
        TimerRequest(std::string id, std::int32_t seconds) : Seconds(seconds) { Id = std::move(id); }
    };
    struct CountRequest : Record {
        std::int32_t Count = 0;
        CountRequest() = default;
        CountRequest(std::string id, std::int32_t count) : Count(count) { Id = std::move(id); }
    };
    struct ClearRequest : Record {
        ClearRequest() = default;
        explicit ClearRequest(std::string id) { Id = std::move(id); }
    };
    struct TargetRequest : Record {
        TargetRequest() = default;
        explicit TargetRequest(std::string id) { Id = std::move(id); }
    };
    struct PhaseCountHolder {
        std::int32_t Value = 0;
    };

    // The text after the kind number of CreateRecord's error.
    static constexpr const char* UnknownKindText = " is not a request kind";

    // A new empty record: 0 HP, 1 timer, 2 count, 3 clear, 4 target; any other kind is a
    // std::invalid_argument.
    static std::shared_ptr<Record> CreateRecord(std::int32_t kind);

    void AddHpRequest(const std::string& id, const std::string& target, std::int32_t percent);
    void AddTimerRequest(const std::string& id, std::int32_t seconds);
    void AddCountRequest(const std::string& id, std::int32_t count);
    void AddClearRequest(const std::string& id);
    void AddTargetRequest(const std::string& id);

    bool HasAny() const;
    // Empties the five lists; the most recent records and the phase count stay.
    void ClearAll();

    // Replaces the phase-count holder with a new one holding 0.
    const std::shared_ptr<PhaseCountHolder>& NewPhaseCountHolder();
    // The phase count; 0 before the first holder.
    std::int32_t PhaseCount() const { return phaseCount_ ? phaseCount_->Value : 0; }
    const std::shared_ptr<PhaseCountHolder>& PhaseCountHolderRef() const { return phaseCount_; }

    const std::shared_ptr<HpRequest>& LastHpRequest() const { return lastHp_; }
    const std::shared_ptr<TimerRequest>& LastTimerRequest() const { return lastTimer_; }
    const std::shared_ptr<CountRequest>& LastCountRequest() const { return lastCount_; }
    const std::shared_ptr<ClearRequest>& LastClearRequest() const { return lastClear_; }
    const std::shared_ptr<TargetRequest>& LastTargetRequest() const { return lastTarget_; }

    const std::vector<std::shared_ptr<HpRequest>>& HpRequests() const { return hp_; }
    const std::vector<std::shared_ptr<TimerRequest>>& TimerRequests() const { return timer_; }
    const std::vector<std::shared_ptr<CountRequest>>& CountRequests() const { return count_; }
    const std::vector<std::shared_ptr<ClearRequest>>& ClearRequests() const { return clear_; }
    const std::vector<std::shared_ptr<TargetRequest>>& TargetRequests() const { return target_; }

private:
    template <class T>
    static std::shared_ptr<T> Create(std::int32_t kind) {
        return std::static_pointer_cast<T>(CreateRecord(kind));
    }

    std::shared_ptr<HpRequest> lastHp_;
    std::shared_ptr<TimerRequest> lastTimer_;
    std::shared_ptr<CountRequest> lastCount_;
    std::shared_ptr<ClearRequest> lastClear_;
    std::shared_ptr<TargetRequest> lastTarget_;
    std::shared_ptr<PhaseCountHolder> phaseCount_;
    std::vector<std::shared_ptr<HpRequest>> hp_;
    std::vector<std::shared_ptr<TimerRequest>> timer_;
    std::vector<std::shared_ptr<CountRequest>> count_;
    std::vector<std::shared_ptr<ClearRequest>> clear_;
    std::vector<std::shared_ptr<TargetRequest>> target_;
};

}  // namespace orvane
