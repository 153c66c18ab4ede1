#pragma once
// The identity of one profile of the open base: its record number in the table, which stays
// with the record through renames and moves, unlike a row of a list or a position in the
// table. Windows that let the user choose a person carry this from the click to the session.
// A number belongs to one loading of a base (see ProfileTable::lineage): after a base is read
// again, old identities name nobody.

#include <cstdint>

namespace vantrel {

struct ProfileId {
    int32_t value = 0; // 0: nobody

    constexpr bool isValid() const { return value > 0; }
    friend constexpr bool operator==(ProfileId, ProfileId) = default;
};

} // namespace vantrel
