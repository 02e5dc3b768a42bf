#pragma once
// The reactive-streams kit in one include.
#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/ObservableSources.h"
#include "rx/ObservableTriggers.h"
#include "rx/Observer.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Unit.h"
