#pragma once

#include "foundation/scripting/StepHandle.h"

#include "task/CancellationToken.h"
#include "task/Task.h"

#include <functional>
#include <memory>
#include <optional>

namespace orvane {

// How the event services turn an asynchronous job into a step: the step is done once the job's
// task has finished (succeeded, faulted or cancelled); by default a skip cancels the job and ends
// the step, and completion disposes the cancellation source before the operation's own clean-up.
class TaskStep {
public:
    // The job's task and the source whose token the job was given.
    struct Record {
        std::optional<task::Task<void>> Job;
        std::shared_ptr<task::CancellationTokenSource> Cancellation = std::make_shared<task::CancellationTokenSource>();

        // True without a task, or once it is no longer pending.
        bool IsFinished() const { return !Job || Job->Status() != task::TaskStatus::Pending; }
    };
    using Job = std::function<task::Task<void>(task::CancellationToken)>;
    // Performs the skip on the record and reports whether the step may end.
    using SkipRule = std::function<bool(Record&)>;

    // The default skip: cancels the job and reports true.
    static bool CancelAndEnd(Record& record) {
        record.Cancellation->Cancel();
        return true;
    }

    // Starts the job with a new source's token and wraps it. An empty skip rule makes the step
    // unskippable; without disposeOnComplete the step has no completion of its own.
    static std::shared_ptr<StepHandle<>> Start(const Job& job, SkipRule skip = CancelAndEnd,
                                               std::function<void()> cleanup = {}, bool disposeOnComplete = true) {
        auto record = std::make_shared<Record>();
        record->Job = job(record->Cancellation->Token());
        auto step = std::make_shared<StepHandle<>>();
        step->DoneCondition = [record] { return record->IsFinished(); };
        if (skip) step->SkipCondition = [record, skip = std::move(skip)] { return skip(*record); };
        if (disposeOnComplete) step->OnComplete = [record] { record->Cancellation->Dispose(); };
        step->OnCleanup = std::move(cleanup);
        return step;
    }
};

}  // namespace orvane
