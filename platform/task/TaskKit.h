#pragma once
// The asynchronous-task kit in one include.
#include "task/CancellationToken.h"
#include "task/DestroyToken.h"
#include "task/ExternalCancellation.h"
#include "task/OperationCanceledException.h"
#include "task/PlayerLoopHelper.h"
#include "task/PlayerLoopTiming.h"
#include "task/Task.h"
#include "task/TaskCompletionSource.h"
#include "task/ThreadPool.h"
#include "task/Waits.h"
#include "task/WhenAll.h"
