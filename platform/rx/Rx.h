// The whole reactive library in one include.
#pragma once

#include "rx/Core.h"
#include "rx/Disposable.h"
#include "rx/FrameStreams.h"
#include "rx/Observable.h"
#include "rx/Operators.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveDictionary.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
