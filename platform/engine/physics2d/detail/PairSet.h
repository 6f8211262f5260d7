// A set of collider pairs in one flat table (open addressing), so that adding and removing pairs
// allocates nothing once the table has grown to the number of pairs in play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::physics2d::detail {

class PairSet {
public:
    // Keys are never 0 (collider ids start at 1), which marks a free slot.
    bool Contains(std::uint64_t key) const {
        if (count_ == 0) {
            return false;
        }
        for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
            if (slots_[i] == key) {
                return true;
            }
            if (slots_[i] == 0) {
                return false;
            }
        }
    }

    // False when the key was there already.
    bool Insert(std::uint64_t key) {
        if ((count_ + 1) * 2 > slots_.size()) {
            Grow();
        }
        std::size_t i = Home(key);
        for (; slots_[i] != 0; i = (i + 1) & mask_) {
            if (slots_[i] == key) {
                return false;
            }
        }
        slots_[i] = key;
        ++count_;
        return true;
    }

    // False when the key was not there.
    bool Erase(std::uint64_t key) {
        if (count_ == 0) {
            return false;
        }
        std::size_t i = Home(key);
        for (; slots_[i] != key; i = (i + 1) & mask_) {
            if (slots_[i] == 0) {
                return false;
            }
        }
        // Later keys of the same run move back into the hole, so lookups never stop early.
        for (std::size_t j = (i + 1) & mask_; slots_[j] != 0; j = (j + 1) & mask_) {
            std::size_t home = Home(slots_[j]);
            bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (!stays) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = 0;
        --count_;
        return true;
    }

    std::size_t Size() const { return count_; }

private:
    std::size_t Home(std::uint64_t key) const {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return static_cast<std::size_t>(key) & mask_;
    }

    void Grow() {
        std::vector<std::uint64_t> old;
        old.swap(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, 0);
        mask_ = slots_.size() - 1;
        count_ = 0;
        for (std::uint64_t key : old) {
            if (key != 0) {
                Insert(key);
            }
        }
    }

    std::vector<std::uint64_t> slots_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

} // namespace engine::physics2d::detail
