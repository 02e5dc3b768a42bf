#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class GameObject;
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace ui {
class TMP_Text;
}

namespace orvane {

// A help viewer of three fixed pages: paged like PagedTextViewer, closed by the cancel input; it
// opens on the page last reached. Bound and on its first page from its start.
class PagedHelpViewer : public engine::MonoBehaviour {
public:
    static constexpr std::size_t PageCount = 3;

    engine::Ref<engine::GameObject> ReturnTarget;
    engine::Ref<engine::GameObject> ClosePanel;
    engine::Ref<engine::GameObject> OpenPanel;
    engine::Ref<engine::GameObject> FirstSelection;
    engine::Ref<ui::TMP_Text> OpenText;
    engine::Ref<ui::TMP_Text> PageText;
    std::array<std::string, PageCount> Pages;
    std::int32_t PageIndex = 0;

    PagedHelpViewer();

    void Bind();
    void ShowFirstPage();
    void Open();
    void Close();
    // A started navigation only (the callback's own phase); x as PagedTextViewer::Page.
    void Page(float x, bool started = true);

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(engine::Fields<PagedHelpViewer>& f);
    static void RegisterMessages(engine::MessageTable<PagedHelpViewer>& m);
};

}  // namespace orvane
