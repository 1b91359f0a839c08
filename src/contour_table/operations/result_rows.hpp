// The results of an operation become rows that inherit from its sources. Each result element names its source by its
// attribute, the source mark: i for element i of A, -j for element j of B, 0 for an element that the operation made.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "contour_table/operations/link_record.hpp"
#include "kernel/sides/contour_set.hpp"

namespace qor::contour_table {

struct ResultRows {
  std::vector<int32_t> numbers;  ///< automatic, in the plane of A
  int outer = 0;                 ///< the result, from 1, that was found to hold another; 0 for none

  std::vector<int32_t> outer_first() const;
};

/// Called with the number of results before the first of them is stored, so that a caller's list can make room for
/// their numbers: a failure there stores nothing.
using RoomForNumbers = std::function<void(int)>;

/// Rows that were stored before a failure stay.
ResultRows store_results(const Derivation& derivation, ContourSetView results, const RoomForNumbers& make_room = {});

/// Completes the open row, which has its keys: the elements, the scalars of A and the attributes of the marked
/// elements. Fails with 228 for a mark beyond its source, once the row is closed, and with an `operation_error`.
void write_result(const Derivation& derivation, SideView marked);

}  // namespace qor::contour_table
