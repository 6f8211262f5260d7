// Turns an item type into what a view shows: its icon in an image, an amount text from a designer's
// template ("{amount}", "{name}", "{sprite}") in a text view, its colours on graphics. Amount texts
// can hold back the units whose flying icons are still on their way, counting up as they land.
// Every call that needs a type's configuration throws KeyNotFoundException for a type without one.
#pragma once

#include "BigNumbers/BigNumber.h"
#include "Inventory/Presentation/InventoryItemPresentationConfig.h"
#include "Inventory/Runtime/Items/IInventoryItem.h"
#include "Inventory/Runtime/Items/InventoryAmountTypes.h"
#include "UI/FlyingIcons/IFlyingIconsController.h"
#include "UI/Text/TextView.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "rx/Core.h"
#include "system/Exceptions.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace Kavo::Inventory {

// The flying-icons controllers an amount text waits for, read each time the text is worked out (so
// a controller asset filled later is seen). An empty function stands for no controllers at all.
using FlyingIconsControllers = std::function<std::vector<sys::Ref<FlyingIcons::IFlyingIconsController>>()>;

// Graphics to colour; null stands for an absent array (which needs no configuration).
using Graphics = const std::vector<sys::Ref<engine::Graphic>>*;

class IInventoryItemPresentationProvider : public virtual sys::Object {
public:
    virtual void Present(const std::string& id, engine::Image& image) = 0;
    void Present(const sys::Ref<IInventoryItem>& item, engine::Image& image) {
        Present(item->TypeId(), image);
    }

    // A stack with its current amount (int, float, BigNumber, tested in that order); any other item
    // once as the amount 1 without flying icons.
    virtual sys::Ref<rx::IDisposable> Present(const sys::Ref<IInventoryItem>& item, const std::string& format,
                                              const sys::Ref<UI::TextView>& textView,
                                              const FlyingIconsControllers& flyingIconsControllers) = 0;

    // Keeps the text current while `amount` changes (it gives its current value on subscription).
    // NotImplementedException for an amount type other than int, float and BigNumber.
    template <class TAmount>
    sys::Ref<rx::IDisposable> Present(const std::string& id, const std::string& format,
                                      const sys::Ref<UI::TextView>& textView,
                                      const sys::Ref<rx::IReadOnlyReactiveProperty<TAmount>>& amount,
                                      const FlyingIconsControllers& flyingIconsControllers) {
        if constexpr (IsAmountType<TAmount>) {
            return PresentObserved(id, format, textView, amount, flyingIconsControllers);
        } else {
            throw sys::NotImplementedException("Amount type " + sys::TypeOf<TAmount>().Name() +
                                               " is not implemented");
        }
    }
    // A fixed amount; with controllers it is held back by the units still in flight.
    template <class TAmount>
    sys::Ref<rx::IDisposable> Present(const std::string& id, const std::string& format,
                                      const sys::Ref<UI::TextView>& textView, const TAmount& amount,
                                      const FlyingIconsControllers& flyingIconsControllers) {
        if constexpr (IsAmountType<TAmount>) {
            return PresentFixed(id, format, textView, amount, flyingIconsControllers);
        } else {
            throw sys::NotImplementedException("Amount type " + sys::TypeOf<TAmount>().Name() +
                                               " is not implemented");
        }
    }

    sys::Ref<rx::IDisposable> Present(const sys::Ref<IInventoryItem>& item, Graphics primaryColorImages,
                                      Graphics secondaryColorImages) {
        return Present(item->TypeId(), primaryColorImages, secondaryColorImages);
    }
    virtual sys::Ref<rx::IDisposable> Present(const std::string& id, Graphics primaryColorImages,
                                              Graphics secondaryColorImages) = 0;

    sys::Ref<InventoryItemPresentationConfig> GetConfig(const sys::Ref<IInventoryItem>& item) const {
        return GetConfig(item->TypeId());
    }
    virtual sys::Ref<InventoryItemPresentationConfig> GetConfig(const std::string& id) const = 0;

    // The per-type forms behind the templates.
    virtual sys::Ref<rx::IDisposable> PresentFixed(const std::string& id, const std::string& format,
                                                   const sys::Ref<UI::TextView>& textView,
                                                   std::int32_t amount,
                                                   const FlyingIconsControllers& flyingIconsControllers) = 0;
    virtual sys::Ref<rx::IDisposable> PresentFixed(const std::string& id, const std::string& format,
                                                   const sys::Ref<UI::TextView>& textView, float amount,
                                                   const FlyingIconsControllers& flyingIconsControllers) = 0;
    virtual sys::Ref<rx::IDisposable> PresentFixed(const std::string& id, const std::string& format,
                                                   const sys::Ref<UI::TextView>& textView,
                                                   const BigNumbers::BigNumber& amount,
                                                   const FlyingIconsControllers& flyingIconsControllers) = 0;
    virtual sys::Ref<rx::IDisposable>
    PresentObserved(const std::string& id, const std::string& format, const sys::Ref<UI::TextView>& textView,
                    const sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>>& amount,
                    const FlyingIconsControllers& flyingIconsControllers) = 0;
    virtual sys::Ref<rx::IDisposable>
    PresentObserved(const std::string& id, const std::string& format, const sys::Ref<UI::TextView>& textView,
                    const sys::Ref<rx::IReadOnlyReactiveProperty<float>>& amount,
                    const FlyingIconsControllers& flyingIconsControllers) = 0;
    virtual sys::Ref<rx::IDisposable>
    PresentObserved(const std::string& id, const std::string& format, const sys::Ref<UI::TextView>& textView,
                    const sys::Ref<rx::IReadOnlyReactiveProperty<BigNumbers::BigNumber>>& amount,
                    const FlyingIconsControllers& flyingIconsControllers) = 0;
};

} // namespace Kavo::Inventory
