#pragma once

namespace bt {

// A task's result, numbered as the behaviour-tree kit numbers it.
enum class TaskStatus { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

}  // namespace bt
