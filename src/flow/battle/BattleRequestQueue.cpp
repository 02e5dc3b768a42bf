/*
 * Files each request in the list of its kind and remembers it as the latest of that kind. Every
 * Add method makes an empty record through CreateRecord, fills it and stores it twice, so the list
 * and the latest-record pointer share one object. The lists keep the order of the calls and accept
 * repeated ids.
 */
#include "flow/battle/BattleRequestQueue.h"

#include <stdexcept>

namespace orvane {

std::shared_ptr<BattleRequestQueue::Record> BattleRequestQueue::CreateRecord(std::int32_t kind) {
    switch (kind) {
        case 0: return std::make_shared<HpRequest>();
        case 1: return std::make_shared<TimerRequest>();
        case 2: return std::make_shared<CountRequest>();
        case 3: return std::make_shared<ClearRequest>();
        case 4: return std::make_shared<TargetRequest>();
        default: throw std::invalid_argument(std::to_string(kind) + UnknownKindText);
    }
}

void BattleRequestQueue::AddHpRequest(const std::string& id, const std::string& target, std::int32_t percent) {
    // Create casts without a check, so the kind number must match the type: 0 makes an HpRequest
    // in CreateRecord.
    auto record = Create<HpRequest>(0);
    record->Id = id;
    record->TargetName = target;
    record->Percent = percent;
    // Copied before the move in the next line, which leaves the local pointer empty.
    lastHp_ = record;
    hp_.push_back(std::move(record));
}

void BattleRequestQueue::AddTimerRequest(const std::string& id, std::int32_t seconds) {
    auto record = Create<TimerRequest>(1);
    record->Id = id;
    record->Seconds = seconds;
    lastTimer_ = record;
    timer_.push_back(std::move(record));
}

void BattleRequestQueue::AddCountRequest(const std::string& id, std::int32_t count) {
    auto record = Create<CountRequest>(2);
    record->Id = id;
    record->Count = count;
    lastCount_ = record;
    count_.push_back(std::move(record));
}

void BattleRequestQueue::AddClearRequest(const std::string& id) {
    auto record = Create<ClearRequest>(3);
    record->Id = id;
    lastClear_ = record;
    clear_.push_back(std::move(record));
}

void BattleRequestQueue::AddTargetRequest(const std::string& id) {
    auto record = Create<TargetRequest>(4);
    record->Id = id;
    lastTarget_ = record;
    target_.push_back(std::move(record));
}

bool BattleRequestQueue::HasAny() const {
    return !hp_.empty() || !timer_.empty() || !count_.empty() || !clear_.empty() || !target_.empty();
}

// A cleared record lives on while the latest-record pointer or another owner holds it.
void BattleRequestQueue::ClearAll() {
    hp_.clear();
    timer_.clear();
    count_.clear();
    clear_.clear();
    target_.clear();
}

const std::shared_ptr<BattleRequestQueue::PhaseCountHolder>& BattleRequestQueue::NewPhaseCountHolder() {
    // A new object instead of a reset to 0: whoever still holds the earlier holder keeps its old
    // count and no longer affects this queue.
    phaseCount_ = std::make_shared<PhaseCountHolder>();
    return phaseCount_;
}

}  // namespace orvane
