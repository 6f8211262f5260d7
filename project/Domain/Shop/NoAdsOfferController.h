// The no-ads offer as a highlightable offer: its bubble while the purchase option is available, and
// one request for its pop-up per session, when the main menu page is shown.
#pragma once

#include "Domain/Shop/IHighlightableOffer.h"
#include "Initalizables/IInitializable.h"
#include "PlayerPrefs/PlayerPrefsController.h"
#include "SceneManagement/ISceneLoader.h"
#include "Sessions/ISessionProvider.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"

#include <memory>

namespace Kavo::Template::Shop {

class NoAdsOfferController final : public IHighlightableOffer,
                                   public Initializables::IInitializable,
                                   public rx::IDisposable,
                                   public std::enable_shared_from_this<NoAdsOfferController> {
public:
    static constexpr const char* LastShowSessionKey = "LastNoAdsOfferShowSession";

    NoAdsOfferController(sys::Ref<SceneManagement::ISceneLoader> offerPopUp,
                         sys::Ref<Sessions::ISessionProvider> sessionProvider,
                         sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController,
                         sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isMainMenuLoaded,
                         sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isAvailable);
    ~NoAdsOfferController() override { disposables_.Clear(); }

    void Initialize() override;
    void Dispose() override { disposables_.Clear(); }

    std::int32_t HighlightPriority() const override { return Priorities::NoAds; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsOfferBubbleHighlightAvailable() const override {
        return isAvailable_;
    }
    sys::Ref<rx::IObservable<rx::Unit>> OnOfferPopUpTriggerRequested() const override {
        return popUpRequested_;
    }
    // Marks the session as shown, then fails with InvalidOperationException "Offer is not available"
    // when the offer cannot be bought; otherwise ends when the pop-up has closed.
    tasks::Task<> ShowPopUp() override;

private:
    static tasks::Task<> Show(std::shared_ptr<NoAdsOfferController> self);

    sys::Ref<SceneManagement::ISceneLoader> offerPopUp_;
    sys::Ref<Sessions::ISessionProvider> sessionProvider_;
    sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController_;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isMainMenuLoaded_;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isAvailable_;
    sys::Ref<rx::Subject<rx::Unit>> popUpRequested_ = sys::MakeRef<rx::Subject<rx::Unit>>();
    rx::CompositeDisposable disposables_;
};

} // namespace Kavo::Template::Shop
