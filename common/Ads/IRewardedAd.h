// A named rewarded advert that a feature shows and awaits; it never talks to the advertising SDK.
#pragma once

#include "rx/Core.h"
#include "rx/Disposable.h"
#include "system/Any.h"
#include "system/OrderedMap.h"
#include "tasks/Task.h"

#include <optional>
#include <string>

namespace Kavo::Ads {

using AdParameters = sys::OrderedMap<std::string, sys::Any>;

class IRewardedAd : public virtual rx::IDisposable {
public:
    enum class ShowResult { Success = 0, Failure = 1 };

    // The placement name, also the analytics placement.
    virtual const std::string& Name() const = 0;
    virtual tasks::Task<ShowResult> Show() = 0;
    virtual tasks::Task<ShowResult> Show(std::optional<AdParameters> optionalParameters) = 0;
    // The optional parameters of each successful show (absent when none were given).
    virtual sys::Ref<rx::IObservable<std::optional<AdParameters>>> OnSuccess() = 0;
};

const char* ShowResultName(IRewardedAd::ShowResult result);

} // namespace Kavo::Ads
