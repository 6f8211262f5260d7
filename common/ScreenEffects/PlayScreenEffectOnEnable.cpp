/*
 * Starts a play on each model handed over, drops its task and logs an InvalidOperationException
 * thrown by the call itself.
 */
#include "ScreenEffects/PlayScreenEffectOnEnable.h"

#include "system/Log.h"

namespace Kavo::ScreenEffects {

void PlayScreenEffectOnEnable::OnModelChanged(const sys::Ref<IScreenEffect>& model) {
    try {
        model->Play().Forget();
    } catch (const sys::InvalidOperationException& e) {
        sys::Log::Exception(e, this);
    }
}

} // namespace Kavo::ScreenEffects
