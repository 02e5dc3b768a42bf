/*
 * Raises one answer flag on entry, without player input: Scatter with RollCount 2 answers yes,
 * with RollCount 1 no.
 */
#include "flow/minigame/ReelAfterResultState.h"

namespace orvane {

void ReelAfterResultState::Enter() {
    ReelGameController& game = Owner();
    game.SetMode(ReelGamePhase::AfterResult);
    if (game.RollCount != 1 && game.ChosenKind() == static_cast<std::int32_t>(YakuKind::Scatter)) {
        game.AnswerYes = true;
    } else {
        game.AnswerNo = true;
    }
}

}  // namespace orvane
