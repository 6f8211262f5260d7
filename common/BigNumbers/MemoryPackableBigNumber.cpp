/*
 * Writes big numbers as a small counted record and reads them back by the sizes the record states.
 * Two formatters share WriteSaved and ReadSaved: one keeps the saved fields untouched, the other
 * passes them through the normalising constructor of BigNumber when reading. Registration makes
 * both available, along with vectors of each type.
 */
#include "BigNumbers/MemoryPackableBigNumber.h"

#include "serialization/FormatterRegistry.h"

#include <vector>

namespace Kavo::BigNumbers {

namespace {

using serialization::Reader;
using serialization::Writer;

void WriteSaved(Writer& w, float coefficient, std::int32_t exponent) {
    // The member count, then the byte size of each member, and after that the members in the order
    // ReadSaved expects.
    w.WriteByte(2);
    w.WriteByte(4);
    w.WriteByte(4);
    w.WriteRaw<float>(coefficient);
    w.WriteRaw<std::int32_t>(exponent);
}

// Members by their stated sizes: the two known ones when present and not empty, the rest skipped.
MemoryPackableBigNumber ReadSaved(Reader& r) {
    MemoryPackableBigNumber out;
    std::uint8_t count = r.ReadByte();
    // Must precede the count limit below, which would refuse this marker; it reads as coefficient
    // 0, exponent 0.
    if (count == 0xFF) {
        return out;
    }
    if (count > 249) {
        r.Fail("Invalid record member count " + std::to_string(count));
    }
    std::vector<std::uint32_t>& sizes = r.SizeStack();
    // Sizes already on the reader's stack stay beneath this mark. Entries are reached by index
    // from it, since push_back may move the storage.
    std::size_t at = sizes.size();
    // 64 bits wide, because up to 249 sizes near 2^31 would overflow a 32-bit sum and slip past
    // the check against the remaining bytes.
    std::uint64_t total = 0;
    for (std::uint8_t k = 0; k < count; ++k) {
        std::int32_t size = r.ReadVarInt();
        if (size < 0) {
            r.Fail("Negative member size " + std::to_string(size));
        }
        total += static_cast<std::uint32_t>(size);
        sizes.push_back(static_cast<std::uint32_t>(size));
    }
    if (total > r.Remaining()) {
        r.Fail("Record members claim " + std::to_string(total) + " bytes, " + std::to_string(r.Remaining()) +
               " remain");
    }
    for (std::size_t k = 0; k < count; ++k) {
        std::uint32_t size = sizes[at + k];
        // With sizes 4, 4, 8 both fields are read and the last 8 bytes skipped. A known member of
        // size 0 also goes to Skip and keeps its default of 0.
        if (k < 2 && size != 0) {
            if (size != 4) {
                r.Fail("Big-number member " + std::to_string(k) + " has size " + std::to_string(size) +
                       ", not 4");
            }
            if (k == 0) {
                out.Coefficient = r.ReadRaw<float>();
            } else {
                out.Exponent = r.ReadRaw<std::int32_t>();
            }
        } else {
            r.Skip(size);
        }
    }
    // Drops just this record's sizes, leaving the stack as it was found.
    sizes.resize(at);
    return out;
}

class SavedFormatter final : public serialization::Formatter<MemoryPackableBigNumber> {
public:
    void Write(Writer& w, const MemoryPackableBigNumber& v) const override {
        WriteSaved(w, v.Coefficient, v.Exponent);
    }
    void Read(Reader& r, MemoryPackableBigNumber& v) const override { v = ReadSaved(r); }
};

class BigNumberFormatter final : public serialization::Formatter<BigNumber> {
public:
    void Write(Writer& w, const BigNumber& v) const override { WriteSaved(w, v.Coefficient(), v.Exponent()); }
    // Stored fields outside the normal form change here: (1500, 0) becomes (1.5, 1).
    void Read(Reader& r, BigNumber& v) const override { v = ToBigNumber(ReadSaved(r)); }
};

} // namespace

MemoryPackableBigNumber ToMemoryPackableBigNumber(const BigNumber& number) {
    return MemoryPackableBigNumber(number.Coefficient(), number.Exponent());
}

BigNumber ToBigNumber(const MemoryPackableBigNumber& saved) {
    return BigNumber(saved.Coefficient, saved.Exponent);
}

// Called from the initialiser of a namespace-scope variable in the header, so it must not depend
// on dynamically initialised globals of other source files.
void RegisterBigNumberFormatters() {
    using serialization::FormatterRegistry;
    FormatterRegistry::TryRegister<MemoryPackableBigNumber>(std::make_shared<SavedFormatter>());
    FormatterRegistry::TryRegister<BigNumber>(std::make_shared<BigNumberFormatter>());
    FormatterRegistry::EnsureRegistered<std::vector<MemoryPackableBigNumber>>();
    FormatterRegistry::EnsureRegistered<std::vector<BigNumber>>();
}

} // namespace Kavo::BigNumbers
