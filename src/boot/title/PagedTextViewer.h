#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <optional>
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

// A viewer of nine fixed pages, paged by the horizontal part of the UI map's navigation (left goes
// back, anything else forward); closing hides its panel and gives the focus back to its opener.
// Bound to the navigation and on its first page from its start.
class PagedTextViewer : public engine::MonoBehaviour {
public:
    static constexpr std::size_t PageCount = 9;

    engine::Ref<ui::TMP_Text> PageText;
    engine::Ref<engine::GameObject> Opener;
    engine::Ref<engine::GameObject> Panel;
    std::array<std::string, PageCount> Pages;
    std::int32_t PageIndex = 0;

    PagedTextViewer();

    // The page a horizontal value leads to from the index, or none when it stays (back on the first
    // page; forward on the last, where the index is held at the last page).
    static std::optional<std::int32_t> NextPage(std::int32_t& index, float x, std::int32_t last);

    void Bind();
    void ShowFirstPage();
    void Page(float x);
    void Close();

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(engine::Fields<PagedTextViewer>& f);
    static void RegisterMessages(engine::MessageTable<PagedTextViewer>& m);
};

}  // namespace orvane
