// A set of (family, child) pairs: the child links one import made, so a link given twice (a
// CHIL line repeated, or a CHIL line and the child's FAMC line) is stored once.
#pragma once

#include <cstdint>
#include <vector>

namespace rw::gedcom {

// Open addressing on 64-bit keys, at most half full: eight bytes a slot, about 16 bytes a
// link, far less than a node-based set would take for the million links of a large tree.
class LinkSet {
public:
    void Clear();
    // Adds the pair; false when it was there already.
    bool Insert(std::int32_t mrin, std::int32_t rin);

private:
    void Grow();
    std::vector<std::uint64_t> slots_; // 0: free (record numbers start at 1)
    std::size_t size_ = 0;
};

} // namespace rw::gedcom
