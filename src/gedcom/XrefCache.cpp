// The direct-mapped memory of cross-reference numbers.
#include "gedcom/XrefCache.h"

#include <new>

namespace rw::gedcom {

XrefCache::XrefCache(int slotsLog2)
    : slots_(std::size_t{1} << slotsLog2), mask_(static_cast<std::uint32_t>(slots_ - 1)) {}

void XrefCache::Clear() {
    table_.reset(); // given back; taken again as untouched pages when next needed
    complete_ = true;
}

bool XrefCache::Enter(std::int32_t key, std::int32_t recordNumber) {
    if (recordNumber == 0) { // cannot be told from a free slot
        complete_ = false;
        return false;
    }
    if (!table_) {
        table_.reset(static_cast<Slot*>(std::calloc(slots_, sizeof(Slot))));
        if (!table_) {
            throw std::bad_alloc();
        }
    }
    Slot& slot = table_.get()[SlotOf(key)];
    if (slot.recordNumber == 0) {
        slot = {key, recordNumber};
        return true;
    }
    if (slot.key == key) {
        return true; // a later entry of a number held here: look-ups find the first one
    }
    complete_ = false;
    return false;
}

std::optional<std::int32_t> XrefCache::Find(std::int32_t key) const {
    if (!table_) {
        return std::nullopt;
    }
    const Slot& slot = table_.get()[SlotOf(key)];
    if (slot.recordNumber != 0 && slot.key == key) {
        return slot.recordNumber;
    }
    return std::nullopt;
}

} // namespace rw::gedcom
