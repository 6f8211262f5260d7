/*
 * Turns item amounts into text and puts item sprites and colours on views, using the configuration
 * found by type id. Amount operations meet in AmountText, reached by a single write, by Fixed for
 * a number known at the call, or by Observed for a changing property. Given flying icon
 * controllers, the last two subtract the icons still outstanding and write again when a count or
 * the property reports a change. The caller ends those updates by disposing what is returned; the
 * callbacks hold the configuration strongly and the view weakly, and do not use the provider
 * itself.
 */
#include "Inventory/Presentation/InventoryItemPresentationProvider.h"

#include "Inventory/Runtime/Items/InventoryItemKinds.h"
#include "UI/Text/FloatExtensionMethods.h"
#include "UI/Text/IntExtensionMethods.h"
#include "engine/Object.h"
#include "rx/Disposable.h"

#include <memory>

namespace Kavo::Inventory {

using BigNumbers::BigNumber;

namespace {

// The monospace advance of currency digits, in em.
constexpr float AmountMonoSpace = 0.56f;

// The placeholder must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    // The search goes on after the inserted value, so a value that contains the placeholder is not
    // expanded again. In "{name} {name}" with the value "ore", the first match is at 0 and the
    // next search starts at 3.
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

// Asks for the list of controllers anew at each call and skips null entries: counts of 2 and 3
// beside a null give 5.
std::int32_t Outstanding(const FlyingIconsControllers& controllers) {
    std::int32_t sum = 0;
    for (const auto& controller : controllers()) {
        if (controller) {
            sum += controller->OutstandingCount()->Value();
        }
    }
    return sum;
}

// The amount less the icons still outstanding: 50 with 5 outstanding gives 45. The result may fall
// below zero, as 2 with 3 outstanding gives -1; AmountText turns that into 0 only if the
// configuration asks for it.
template <class T> T HeldBack(const T& amount, std::int32_t outstanding) {
    if constexpr (std::is_same_v<T, BigNumber>) {
        return amount - BigNumber(outstanding);
    } else {
        return amount - static_cast<T>(outstanding);
    }
}

// Sets the text if the view is still there: a presentation may outlive the view it was given.
template <class T>
void SetText(const std::weak_ptr<UI::TextView>& view, const InventoryItemPresentationConfig& config,
             const std::string& format, const T& amount) {
    // The lock fails once the view is freed, and Alive covers a view the engine has destroyed
    // while references to it remain.
    auto alive = view.lock();
    if (alive && engine::Alive(alive)) {
        alive->Set(InventoryItemPresentationProvider::AmountText(config, format, amount));
    }
}

} // namespace

InventoryItemPresentationProvider::InventoryItemPresentationProvider(
    const std::vector<sys::Ref<InventoryItemPresentationConfig>>& configs) {
    for (const auto& config : configs) {
        if (!config) {
            throw sys::ArgumentNullException("Value cannot be null. (Parameter 'config')");
        }
        if (config->TypeId().empty()) {
            throw sys::ArgumentException("An inventory item presentation config has no type id");
        }
        // A false result means the key is already there, so a duplicate stops construction instead
        // of replacing the earlier entry.
        if (!configs_.insert(config->TypeId(), config)) {
            throw sys::ArgumentException("Two inventory item presentation configs have the type id " +
                                         config->TypeId());
        }
    }
}

// An unknown id throws rather than giving null, so callers here use the result without a check.
sys::Ref<InventoryItemPresentationConfig>
InventoryItemPresentationProvider::GetConfig(const std::string& id) const {
    if (const auto* config = configs_.find(id)) {
        return *config;
    }
    throw sys::KeyNotFoundException("The given key '" + id + "' was not present in the dictionary.");
}

void InventoryItemPresentationProvider::Present(const std::string& id, engine::Image& image) {
    const auto config = GetConfig(id);
    if (config->Sprite()) {
        config->Sprite()->Present(image);
    } else {
        // An image used for another item before would otherwise keep that item's sprite.
        image.SetSprite(nullptr);
    }
}

sys::Ref<rx::IDisposable> InventoryItemPresentationProvider::Present(const std::string& id,
                                                                     Graphics primaryColorImages,
                                                                     Graphics secondaryColorImages) {
    auto paint = [this, &id](Graphics graphics,
                             engine::Color (InventoryItemPresentationConfig::*color)() const) {
        if (!graphics) {
            return;
        }
        // Looked up only for a list that was given: with both lists null, even an unknown id does
        // not throw.
        const auto config = GetConfig(id);
        for (const auto& graphic : *graphics) {
            if (graphic) {
                graphic->SetColor(((*config).*color)());
            }
        }
    };
    paint(primaryColorImages, &InventoryItemPresentationConfig::PrimaryPresentationColor);
    paint(secondaryColorImages, &InventoryItemPresentationConfig::SecondaryPresentationColor);
    return rx::Disposable::Empty();
}

sys::Ref<rx::IDisposable>
InventoryItemPresentationProvider::Present(const sys::Ref<IInventoryItem>& item, const std::string& format,
                                           const sys::Ref<UI::TextView>& textView,
                                           const FlyingIconsControllers& controllers) {
    // A stack goes through Fixed with the amount it has now, so a later change of the stack does
    // not reach the text.
    return VisitItemKind<KindOrder::IntFloatBigNumber>(
        item,
        [&](const auto& stack) {
            return Fixed(stack->TypeId(), format, textView, stack->Amount(), controllers);
        },
        [&](const sys::Ref<IInventoryItem>& unique) {
            // A unique item is written once as 1, which selects the singular name; flying icons
            // are not subtracted.
            Present(unique->TypeId(), format, *textView, std::int32_t{1});
            return rx::Disposable::Empty();
        });
}

template <class T>
std::string InventoryItemPresentationProvider::AmountText(const InventoryItemPresentationConfig& config,
                                                          const std::string& format, const T& amount) {
    std::string number;
    // Decided on the amount before any raising to 0 and, for float, by exact equality: 1.0 takes
    // the singular name, 1.5 and -1 the plural.
    bool one = false;
    if constexpr (std::is_same_v<T, BigNumber>) {
        one = amount == BigNumber(1);
        number = (config.DoNotPresentNegativeAmount() ? BigNumber::Max(BigNumber::Zero(), amount) : amount)
                     .ToInventoryItemString();
    } else {
        one = amount == static_cast<T>(1);
        // With the flag set, -3 gives 0; with it clear, -3 goes to the formatter as it is.
        const T shown = config.DoNotPresentNegativeAmount() && amount <= 0 ? T{0} : amount;
        if constexpr (std::is_same_v<T, float>) {
            number = UI::FloatExtensionMethods::ToAbbreviatedCurrencyString(shown, AmountMonoSpace);
        } else {
            number = UI::IntExtensionMethods::ToAbbreviatedCurrencyString(shown, AmountMonoSpace);
        }
    }
    std::string text = format;
    // The replacements run in turn over the same text, so a {sprite} written inside a configured
    // name is filled in by the last pass.
    ReplaceAll(text, "{amount}", number);
    ReplaceAll(text, "{name}", one ? config.Singular() : config.Plural());
    ReplaceAll(text, "{sprite}", config.TextSpriteTag());
    return text;
}

// The template's body is in a source file, so the amount types that callers elsewhere use must be
// instantiated here; a further type would fail to link without a line of its own.
template std::string InventoryItemPresentationProvider::AmountText(const InventoryItemPresentationConfig&,
                                                                   const std::string&, const std::int32_t&);
template std::string InventoryItemPresentationProvider::AmountText(const InventoryItemPresentationConfig&,
                                                                   const std::string&, const float&);
template std::string InventoryItemPresentationProvider::AmountText(const InventoryItemPresentationConfig&,
                                                                   const std::string&, const BigNumber&);

void InventoryItemPresentationProvider::Present(const std::string& typeId, const std::string& format,
                                                UI::TextView& textView, std::int32_t amount) {
    textView.Set(AmountText(*GetConfig(typeId), format, amount));
}
void InventoryItemPresentationProvider::Present(const std::string& typeId, const std::string& format,
                                                UI::TextView& textView, float amount) {
    textView.Set(AmountText(*GetConfig(typeId), format, amount));
}
void InventoryItemPresentationProvider::Present(const std::string& typeId, const std::string& format,
                                                UI::TextView& textView, const BigNumber& amount) {
    textView.Set(AmountText(*GetConfig(typeId), format, amount));
}

template <class T>
sys::Ref<rx::IDisposable>
InventoryItemPresentationProvider::Fixed(const std::string& id, const std::string& format,
                                         const sys::Ref<UI::TextView>& textView, const T& amount,
                                         const FlyingIconsControllers& controllers) {
    const auto config = GetConfig(id);
    // The first text shows the full amount, and without controllers it is also the last. textView
    // must not be null here.
    textView->Set(AmountText(*config, format, amount));
    if (!controllers) {
        return rx::Disposable::Empty();
    }
    std::weak_ptr<UI::TextView> view = textView;
    auto subscriptions = sys::MakeRef<rx::CompositeDisposable>();
    for (const auto& controller : controllers()) {
        if (!controller) {
            continue;
        }
        // The amount is captured by value, so only the outstanding counts alter the text. Each
        // callback sums all controllers, not just the one that reported: 10 with counts of 2 and 1
        // is written as 7, and as 8 once the second count reaches 0.
        subscriptions->Add(controller->OutstandingCount()->Subscribe([=](const std::int32_t&) {
            SetText(view, *config, format, HeldBack(amount, Outstanding(controllers)));
        }));
    }
    return subscriptions;
}

// Writes nothing directly: the text, the first one included, comes from the subscription
// callbacks. The amount property must not be null.
template <class T>
sys::Ref<rx::IDisposable> InventoryItemPresentationProvider::Observed(
    const std::string& id, const std::string& format, const sys::Ref<UI::TextView>& textView,
    const sys::Ref<rx::IReadOnlyReactiveProperty<T>>& amount, const FlyingIconsControllers& controllers) {
    const auto config = GetConfig(id);
    std::weak_ptr<UI::TextView> view = textView;
    if (!controllers) {
        return amount->Subscribe([=](const T& value) { SetText(view, *config, format, value); });
    }
    // The property is held weakly: the owner of the amount decides how long it lives.
    std::weak_ptr<rx::IReadOnlyReactiveProperty<T>> weakAmount = amount;
    // Changes of the amount and of the icon counts both end here. Each run reads the property and
    // all counts again, so the text does not depend on which of them reported. Once the property
    // is gone, the text stays as it was last written.
    auto update = [=] {
        if (auto current = weakAmount.lock()) {
            SetText(view, *config, format, HeldBack(current->Value(), Outstanding(controllers)));
        }
    };
    auto subscriptions = sys::MakeRef<rx::CompositeDisposable>();
    subscriptions->Add(amount->Subscribe([=](const T&) { update(); }));
    for (const auto& controller : controllers()) {
        if (controller) {
            subscriptions->Add(
                controller->OutstandingCount()->Subscribe([=](const std::int32_t&) { update(); }));
        }
    }
    return subscriptions;
}

// A member template cannot be virtual, so one override for each amount type forwards to the shared
// template.
sys::Ref<rx::IDisposable>
InventoryItemPresentationProvider::PresentFixed(const std::string& id, const std::string& format,
                                                const sys::Ref<UI::TextView>& textView, std::int32_t amount,
                                                const FlyingIconsControllers& controllers) {
    return Fixed(id, format, textView, amount, controllers);
}
sys::Ref<rx::IDisposable>
InventoryItemPresentationProvider::PresentFixed(const std::string& id, const std::string& format,
                                                const sys::Ref<UI::TextView>& textView, float amount,
                                                const FlyingIconsControllers& controllers) {
    return Fixed(id, format, textView, amount, controllers);
}
sys::Ref<rx::IDisposable> InventoryItemPresentationProvider::PresentFixed(
    const std::string& id, const std::string& format, const sys::Ref<UI::TextView>& textView,
    const BigNumber& amount, const FlyingIconsControllers& controllers) {
    return Fixed(id, format, textView, amount, controllers);
}
sys::Ref<rx::IDisposable> InventoryItemPresentationProvider::PresentObserved(
    const std::string& id, const std::string& format, const sys::Ref<UI::TextView>& textView,
    const sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>>& amount,
    const FlyingIconsControllers& controllers) {
    return Observed(id, format, textView, amount, controllers);
}
sys::Ref<rx::IDisposable> InventoryItemPresentationProvider::PresentObserved(
    const std::string& id, const std::string& format, const sys::Ref<UI::TextView>& textView,
    const sys::Ref<rx::IReadOnlyReactiveProperty<float>>& amount, const FlyingIconsControllers& controllers) {
    return Observed(id, format, textView, amount, controllers);
}
sys::Ref<rx::IDisposable> InventoryItemPresentationProvider::PresentObserved(
    const std::string& id, const std::string& format, const sys::Ref<UI::TextView>& textView,
    const sys::Ref<rx::IReadOnlyReactiveProperty<BigNumber>>& amount,
    const FlyingIconsControllers& controllers) {
    return Observed(id, format, textView, amount, controllers);
}

} // namespace Kavo::Inventory
