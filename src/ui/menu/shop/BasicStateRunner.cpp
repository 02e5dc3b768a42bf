/*
 * Sets up the base machine with RunnerStateEnd, then runs it from RunnerStateC.
 */
#include "ui/menu/shop/BasicStateRunner.h"

namespace orvane {

void BasicStateRunner::Setup(int32_t kind, int32_t id) {
    StateMachineRunner<BasicStateRunner, RunnerEvent>::Setup<RunnerStateEnd<BasicStateRunner>>(kind, id);
    Run<RunnerStateC<BasicStateRunner>>();
}

}  // namespace orvane
