#pragma once

#include "boot/scenes/ILoadingView.h"
#include "boot/scenes/IProgressSource.h"
#include "boot/scenes/NamedComponent.h"
#include "boot/scenes/OneTimeInitComponent.h"

#include "engine/core/Ref.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// Keeps the configured loading views and the one shown, and hands the shown view the weighted
// progress of its sources once per frame.
class LoadingProgress : public OneTimeInitComponent {
public:
    // The configured views, looked up by name.
    std::vector<engine::Ref<NamedComponent>> Views;
    // When set, hiding the view also clears the sources.
    bool ClearSourcesOnHide = false;

    static void DescribeFields(engine::Fields<LoadingProgress>& f);

    // Shows the first configured view of that name (hiding another one first); nothing changes
    // when it is the current view already. A name no view has leaves none shown.
    void ShowView(const std::string& name);
    void HideView();
    bool IsShowing() const { return static_cast<bool>(current_); }
    engine::Ref<ILoadingView> CurrentView() const { return current_; }

    // A plain object or a component; a missing source, one of weight 0 or less and one already
    // listed are refused (false).
    bool AddSource(const std::shared_ptr<IProgressSource>& source);
    bool AddSource(const engine::Ref<IProgressSource>& source);
    void RemoveSource(const std::shared_ptr<IProgressSource>& source);
    void RemoveSource(const engine::Ref<IProgressSource>& source);
    void ClearSources();
    size_t SourceCount() const;
    // The sum of the weights the listed sources report now.
    float TotalWeight() const;

    // Gives the shown view the sources' progress weighted by their weights (0 without sources).
    void Refresh();

protected:
    void OnInitialize() override {}
    void Update() override { Refresh(); }

private:
    // A listed source: a plain object held here, or a component that may be destroyed.
    struct Entry {
        std::shared_ptr<IProgressSource> plain;
        engine::Ref<IProgressSource> component;
        const IProgressSource* identity = nullptr;
        IProgressSource* get() const { return plain ? plain.get() : component.get(); }
    };

    bool Add(Entry entry);
    void Remove(const IProgressSource* identity);
    // Under the lock: drops components that were destroyed.
    void DropDestroyed();
    float TotalWeightLocked() const;

    mutable std::mutex sourcesLock_;
    std::vector<Entry> sources_;
    engine::Ref<ILoadingView> current_;
};

}  // namespace orvane
