// The set of child links of one import.
#include "gedcom/LinkSet.h"

namespace rw::gedcom {

namespace {

// The family number fills the high 32 bits and the child number the low 32. Record numbers start
// at 1, so no pair gives key 0, which marks a free slot.
std::uint64_t KeyOf(std::int32_t mrin, std::int32_t rin) {
    return (std::uint64_t{static_cast<std::uint32_t>(mrin)} << 32) |
           std::uint64_t{static_cast<std::uint32_t>(rin)};
}

std::size_t SlotOf(std::uint64_t key, std::size_t mask) {
    // The mask keeps the low bits of the mixed key. This works as a modulus only because the table
    // size is a power of two.
    key ^= key >> 33; // a 64-bit finaliser: family and child numbers run in sequence
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<std::size_t>(key) & mask;
}

} // namespace

void LinkSet::Clear() {
    // Besides emptying the set, this returns the memory a large import took.
    slots_.clear();
    slots_.shrink_to_fit();
    size_ = 0;
}

bool LinkSet::Insert(std::int32_t mrin, std::int32_t rin) {
    // The table grows before an insert would make it more than half full. On an empty table, 1*2 >
    // 0, so the first insert allocates 1024 slots. A free slot therefore always exists, and the
    // probe loop ends.
    if ((size_ + 1) * 2 > slots_.size()) {
        Grow();
    }
    const std::uint64_t key = KeyOf(mrin, rin);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = SlotOf(key, mask);; i = (i + 1) & mask) {
        if (slots_[i] == key) {
            return false;
        }
        if (slots_[i] == 0) {
            slots_[i] = key;
            ++size_;
            return true;
        }
    }
}

// Each key is placed again with the same linear probing, in a table twice the size. Keys are
// already distinct, so no equality check is needed.
void LinkSet::Grow() {
    std::vector<std::uint64_t> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 1024 : old.size() * 2, 0);
    const std::size_t mask = slots_.size() - 1;
    for (const std::uint64_t key : old) {
        if (key != 0) {
            std::size_t i = SlotOf(key, mask);
            while (slots_[i] != 0) {
                i = (i + 1) & mask;
            }
            slots_[i] = key;
        }
    }
}

} // namespace rw::gedcom
