#pragma once

#include <functional>
#include <string>

namespace orvane {

// The operations of the system's two-button message dialog, which the menus set at load.
struct SystemDialogOperations {
    using Action = std::function<void()>;
    // Each text is the localized entry of its key in its table.
    using OpenLocalizedFn = void(const std::string& messageKey, const std::string& messageTable,
                                 const std::string& firstLabelKey, const std::string& firstLabelTable,
                                 Action firstAction, const std::string& secondLabelKey,
                                 const std::string& secondLabelTable, Action secondAction);
    using QueryFn = bool();

    OpenLocalizedFn* openLocalized = nullptr;
    // Hides the dialog; false when there is none.
    QueryFn* close = nullptr;
    QueryFn* isOpen = nullptr;
};

// The boot's screens ask for the message dialog through this. Before the operations are set
// nothing opens and no dialog counts as open.
class SystemDialog {
public:
    using Action = SystemDialogOperations::Action;
    using Operations = SystemDialogOperations;

    static void Set(const Operations& operations) { operations_ = operations; }
    static const Operations& Current() { return operations_; }

    static void OpenLocalized(const std::string& messageKey, const std::string& messageTable,
                              const std::string& firstLabelKey, const std::string& firstLabelTable,
                              Action firstAction, const std::string& secondLabelKey,
                              const std::string& secondLabelTable, Action secondAction) {
        if (operations_.openLocalized)
            operations_.openLocalized(messageKey, messageTable, firstLabelKey, firstLabelTable, std::move(firstAction),
                                      secondLabelKey, secondLabelTable, std::move(secondAction));
    }
    static bool Close() { return operations_.close && operations_.close(); }
    static bool IsOpen() { return operations_.isOpen && operations_.isOpen(); }

private:
    static inline constinit Operations operations_{};
};

}  // namespace orvane
