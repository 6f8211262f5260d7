// An offer that can be advertised: as an offer bubble while it is available, and with a pop-up
// that it asks for itself.
#pragma once

#include "rx/Core.h"
#include "tasks/Task.h"

#include <cstdint>

namespace Kavo::Template::Shop {

class IHighlightableOffer : public virtual sys::Object {
public:
    struct Priorities {
        static constexpr std::int32_t NoAds = 1050;
        static constexpr std::int32_t HeroUpgradeBundle = 1010;
        static constexpr std::int32_t EpicWeaponOffer = 899;
        static constexpr std::int32_t RareWeaponOffer = 898;
        static constexpr std::int32_t UncommonWeaponOffer = 897;
        static constexpr std::int32_t CommonWeaponOffer = 896;
        static constexpr std::int32_t SwordsManOffer = 849;
        static constexpr std::int32_t PreacherOffer = 848;
        static constexpr std::int32_t SpartanOffer = 847;
        static constexpr std::int32_t BanditOffer = 846;
    };

    // Larger first.
    virtual std::int32_t HighlightPriority() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsOfferBubbleHighlightAvailable() const = 0;
    virtual sys::Ref<rx::IObservable<rx::Unit>> OnOfferPopUpTriggerRequested() const = 0;
    // Ends when the pop-up is closed.
    virtual tasks::Task<> ShowPopUp() = 0;
};

class IOfferHighlightController : public virtual sys::Object {
public:
    virtual std::vector<sys::Ref<IHighlightableOffer>> HighlightedOfferBubbles() const = 0;
    virtual sys::Ref<rx::IObservable<rx::Unit>> OnHighlightedOfferBubblesChanged() const = 0;
    virtual void SetIsPaused(bool isPaused) = 0;
};

} // namespace Kavo::Template::Shop
