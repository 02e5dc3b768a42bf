#pragma once

#include <string_view>

namespace orvane {

// Back to the title: the first scene button stops taking presses, the event backlog is cleared
// and the title scene is loaded with the standard loading view and fades.
class TitleReturn {
public:
    static constexpr std::string_view SceneName = "Title";

    // False (nothing done) while the scene director is busy, since a second switch would throw.
    static bool Run();
};

}  // namespace orvane
