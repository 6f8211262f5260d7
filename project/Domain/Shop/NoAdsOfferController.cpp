/*
 * Asks for the no-ads pop-up when the main menu loads, and shows it on demand. The stored number
 * of the session that last showed it links the two halves: Initialize compares it with the current
 * session count, and Show stores that count. Until Show has run, each further menu load in the
 * same session asks again.
 */
#include "Domain/Shop/NoAdsOfferController.h"

#include "SceneManagement/IScene.h"
#include "system/Exceptions.h"
#include "tasks/Awaitables.h"

namespace Kavo::Template::Shop {

NoAdsOfferController::NoAdsOfferController(sys::Ref<SceneManagement::ISceneLoader> offerPopUp,
                                           sys::Ref<Sessions::ISessionProvider> sessionProvider,
                                           sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController,
                                           sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isMainMenuLoaded,
                                           sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isAvailable)
    : offerPopUp_(std::move(offerPopUp)), sessionProvider_(std::move(sessionProvider)),
      playerPrefsController_(std::move(playerPrefsController)),
      isMainMenuLoaded_(std::move(isMainMenuLoaded)), isAvailable_(std::move(isAvailable)) {
    if (!offerPopUp_ || !sessionProvider_ || !playerPrefsController_ || !isMainMenuLoaded_ || !isAvailable_) {
        throw sys::ArgumentNullException();
    }
}

void NoAdsOfferController::Initialize() {
    disposables_.Add(isMainMenuLoaded_->Subscribe([this](const bool& loaded) {
        if (!loaded) {
            return;
        }
        // Nothing stored reads as 0. With 4 stored in session 5 the pop-up is requested; once 5 is
        // stored, later menu loads in that session stay silent.
        std::int32_t lastShown = playerPrefsController_->GetInt(LastShowSessionKey, 0)->Value();
        if (lastShown != sessionProvider_->SessionCount()->Value()) {
            popUpRequested_->OnNext(rx::Unit{});
        }
    }));
}

tasks::Task<> NoAdsOfferController::ShowPopUp() {
    // The controller must be owned by a shared_ptr. The coroutine is static and takes that pointer
    // by value, so its frame keeps the controller alive while it is suspended.
    return Show(shared_from_this());
}

tasks::Task<> NoAdsOfferController::Show(std::shared_ptr<NoAdsOfferController> self) {
    // Stored before the availability check and the load, so a call that then throws still marks
    // this session as shown.
    self->playerPrefsController_->SetInt(LastShowSessionKey, self->sessionProvider_->SessionCount()->Value());
    if (!self->isAvailable_->Value()) {
        throw sys::InvalidOperationException("Offer is not available");
    }
    self->offerPopUp_->Load();
    // This flag turning false is what counts as closing; if it is already false, the wait below
    // has nothing to wait for.
    auto shouldBeLoaded = self->offerPopUp_->Scene()->ShouldBeLoaded();
    // Named, with a raw capture kept alive by `shouldBeLoaded`: GCC 12 destroys a capturing lambda's
    // temporaries inside co_await twice.
    auto* loaded = shouldBeLoaded.get();
    auto closed = tasks::WaitWhile([loaded] { return loaded->Value(); });
    co_await closed;
}

} // namespace Kavo::Template::Shop
