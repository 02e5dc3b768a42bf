#include "support/Recorder.h"
