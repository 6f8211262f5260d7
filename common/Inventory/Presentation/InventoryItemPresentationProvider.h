// The display data of every item type by type id, built once from the configurations bound at
// start-up; a configuration's later changes are not seen.
#pragma once

#include "Inventory/Presentation/IInventoryItemPresentationProvider.h"
#include "system/OrderedMap.h"

#include <vector>

namespace Kavo::Inventory {

// Operations look their configuration up by type id when called, and GetConfig throws
// KeyNotFoundException for an unknown one. Where an IDisposable is returned, the view may go on
// being updated until it is disposed. Such a subscription keeps the configuration alive, but
// neither the provider nor the view.
class InventoryItemPresentationProvider : public IInventoryItemPresentationProvider {
public:
    // ArgumentException for a configuration without a type id, or for two with the same one (the
    // message names it); ArgumentNullException for a null configuration.
    explicit InventoryItemPresentationProvider(
        const std::vector<sys::Ref<InventoryItemPresentationConfig>>& configs);

    using IInventoryItemPresentationProvider::GetConfig;
    using IInventoryItemPresentationProvider::Present;

    // Clears the image's sprite when the configuration has none.
    void Present(const std::string& id, engine::Image& image) override;
    // Takes a stack's amount as it is at the call and writes a unique item as 1. textView must not
    // be null. Without controllers, the returned disposable has nothing to end.
    sys::Ref<rx::IDisposable> Present(const sys::Ref<IInventoryItem>& item, const std::string& format,
                                      const sys::Ref<UI::TextView>& textView,
                                      const FlyingIconsControllers& flyingIconsControllers) override;
    // A null list is skipped, as are null entries in a list. The colours are painted once, and the
    // returned disposable is empty.
    sys::Ref<rx::IDisposable> Present(const std::string& id, Graphics primaryColorImages,
                                      Graphics secondaryColorImages) override;
    // Hands out the object held in the map, not a copy, so treat it as read-only.
    sys::Ref<InventoryItemPresentationConfig> GetConfig(const std::string& id) const override;

    // The text once, without flying icons.
    void Present(const std::string& typeId, const std::string& format, UI::TextView& textView,
                 std::int32_t amount);
    void Present(const std::string& typeId, const std::string& format, UI::TextView& textView, float amount);
    void Present(const std::string& typeId, const std::string& format, UI::TextView& textView,
                 const BigNumbers::BigNumber& amount);

    // The amount stays as given; only the outstanding icon counts change the text afterwards. With
    // an amount of 10 and 3 icons outstanding it reads 7.
    sys::Ref<rx::IDisposable> PresentFixed(const std::string& id, const std::string& format,
                                           const sys::Ref<UI::TextView>& textView, std::int32_t amount,
                                           const FlyingIconsControllers& flyingIconsControllers) override;
    sys::Ref<rx::IDisposable> PresentFixed(const std::string& id, const std::string& format,
                                           const sys::Ref<UI::TextView>& textView, float amount,
                                           const FlyingIconsControllers& flyingIconsControllers) override;
    sys::Ref<rx::IDisposable> PresentFixed(const std::string& id, const std::string& format,
                                           const sys::Ref<UI::TextView>& textView,
                                           const BigNumbers::BigNumber& amount,
                                           const FlyingIconsControllers& flyingIconsControllers) override;
    // Follows the property and, if controllers are given, their icon counts; the returned
    // disposable ends both. With controllers the property is held weakly, so its owner must keep
    // it alive for the updates to go on.
    sys::Ref<rx::IDisposable>
    PresentObserved(const std::string& id, const std::string& format, const sys::Ref<UI::TextView>& textView,
                    const sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>>& amount,
                    const FlyingIconsControllers& flyingIconsControllers) override;
    sys::Ref<rx::IDisposable> PresentObserved(const std::string& id, const std::string& format,
                                              const sys::Ref<UI::TextView>& textView,
                                              const sys::Ref<rx::IReadOnlyReactiveProperty<float>>& amount,
                                              const FlyingIconsControllers& flyingIconsControllers) override;
    sys::Ref<rx::IDisposable>
    PresentObserved(const std::string& id, const std::string& format, const sys::Ref<UI::TextView>& textView,
                    const sys::Ref<rx::IReadOnlyReactiveProperty<BigNumbers::BigNumber>>& amount,
                    const FlyingIconsControllers& flyingIconsControllers) override;

    // The text of an amount by a template, as every amount operation writes it.
    template <class T>
    static std::string AmountText(const InventoryItemPresentationConfig& config, const std::string& format,
                                  const T& amount);

private:
    // Defined in the source file and, being private, used only there by the public operations, so
    // it needs no explicit instantiation.
    template <class T>
    sys::Ref<rx::IDisposable> Fixed(const std::string& id, const std::string& format,
                                    const sys::Ref<UI::TextView>& textView, const T& amount,
                                    const FlyingIconsControllers& controllers);
    // Leaves its first text to a subscription callback, whereas Fixed writes one before it
    // subscribes.
    template <class T>
    sys::Ref<rx::IDisposable> Observed(const std::string& id, const std::string& format,
                                       const sys::Ref<UI::TextView>& textView,
                                       const sys::Ref<rx::IReadOnlyReactiveProperty<T>>& amount,
                                       const FlyingIconsControllers& controllers);

    // Filled only by the constructor, which lets in no null value and no empty key, so a found
    // entry is used without a check. The key is the type id as it was then; a later SetTypeId does
    // not move the entry.
    sys::OrderedMap<std::string, sys::Ref<InventoryItemPresentationConfig>> configs_;
};

} // namespace Kavo::Inventory

SYS_TYPE_BASES(Kavo::Inventory::InventoryItemPresentationProvider,
               Kavo::Inventory::IInventoryItemPresentationProvider)
