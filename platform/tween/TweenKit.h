#pragma once
// The tween kit in one include (the shortcuts of other kits' types are in their own headers:
// ShortcutsGraphic.h, ShortcutsCamera.h, ShortcutsScrollRect.h, ShortcutsRigidbody.h,
// ShortcutsRectTransform.h).
#include "tween/DOTween.h"
#include "tween/Ease.h"
#include "tween/Sequence.h"
#include "tween/ShortcutsTransform.h"
#include "tween/Tween.h"
#include "tween/TweenManager.h"
#include "tween/TweenTask.h"
#include "tween/Tweener.h"
