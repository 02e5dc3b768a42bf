#pragma once

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "localization/LocalizationSettings.h"
#include "task/Task.h"

#include <optional>
#include <string>

namespace orvane {

// A table of the selected locale asked of a localization database (string or asset) through its
// asynchronous request: the database's answer (which may be none), or nullopt, with the error
// logged as an exception, when the request fails.
template <class TTable>
task::Task<std::optional<engine::Ref<TTable>>> RequestLocalizedTable(localization::LocalizedDatabase<TTable>& database,
                                                      std::string name) {
    localization::AsyncOperationHandle<engine::Ref<TTable>> request;
    try {
        request = database.GetTableAsync(localization::TableReference(name));
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        co_return std::nullopt;
    }
    co_await request;
    if (request.Status() != localization::AsyncOperationStatus::Succeeded) {
        engine::Debug::LogException(request.OperationException());
        co_return std::nullopt;
    }
    co_return request.Result();
}

}  // namespace orvane
