// Several initializables behind one, initialised in insertion order (duplicates included).
#pragma once

#include "Initalizables/IInitializable.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Kavo::Initializables {

class CompositeInitializable : public IInitializable {
public:
    using const_iterator = std::vector<sys::Ref<IInitializable>>::const_iterator;

    CompositeInitializable() = default;

    // Walks the members as the list's own enumerator does: a member that adds or removes
    // members ends the walk with InvalidOperationException; a member's error ends it too.
    void Initialize() override;

    virtual std::int32_t Count() const { return static_cast<std::int32_t>(initializables_.size()); }
    virtual bool IsReadOnly() const { return false; }
    virtual void Add(sys::Ref<IInitializable> initializable);
    virtual void Clear();
    virtual bool Contains(const sys::Ref<IInitializable>& item) const;
    // Throws ArgumentOutOfRangeException for a negative index and ArgumentException when the
    // members do not fit from arrayIndex on.
    virtual void CopyTo(std::span<sys::Ref<IInitializable>> array, std::int32_t arrayIndex) const;
    // Removes the first occurrence.
    virtual bool Remove(const sys::Ref<IInitializable>& item);

    const_iterator begin() const { return initializables_.begin(); }
    const_iterator end() const { return initializables_.end(); }

private:
    std::vector<sys::Ref<IInitializable>> initializables_;
    std::uint64_t version_ = 0;
};

} // namespace Kavo::Initializables
