// The cross-reference numbers of one import and their record numbers, kept in a bounded
// memory; the ones that find no room there go to the cross-reference table.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

namespace rw::gedcom {

// Direct-mapped on the cross-reference number, which files usually give out in sequence. A slot
// keeps the first number entered into it and is never overwritten, so what it holds is always
// the first record entered for that number, as a look-up in the table finds it. A number whose
// slot another number holds is written to the table, and so are its later entries.
class XrefCache {
public:
    // slotsLog2: the number of slots as a power of two. The memory is taken from the system as
    // untouched pages, so a small import uses only the few pages its numbers reach.
    explicit XrefCache(int slotsLog2);

    void Clear();
    // Enters key with its record number; false when the entry must go to the table instead.
    bool Enter(std::int32_t key, std::int32_t recordNumber);
    // The record number entered first for key, when the cache holds it.
    std::optional<std::int32_t> Find(std::int32_t key) const;
    // True while no entry went to the table: a number the cache does not hold was then never
    // entered at all.
    bool Complete() const { return complete_; }

private:
    struct Slot {
        std::int32_t key;
        std::int32_t recordNumber; // 0: the slot is free (record numbers start at 1)
    };
    struct Free {
        void operator()(Slot* p) const { std::free(p); }
    };
    std::size_t SlotOf(std::int32_t key) const { return static_cast<std::uint32_t>(key) & mask_; }

    std::size_t slots_;
    std::uint32_t mask_;
    std::unique_ptr<Slot, Free> table_;
    bool complete_ = true;
};

} // namespace rw::gedcom
