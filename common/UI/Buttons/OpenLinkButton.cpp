/*
 * Hands the configured url to the platform on each click.
 */
#include "UI/Buttons/OpenLinkButton.h"

#include "engine/Application.h"

namespace Kavo::UI {

void OpenLinkButton::OnClicked() {
    engine::Application::OpenURL(url);
}

} // namespace Kavo::UI
