// One pass of the split of a closed contour by cutting contours, which are called islands here.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/sides/contour_set.hpp"
#include "platform/error.hpp"

namespace qor::offsets_booleans {

enum class SplitRole : int32_t { subject = 1, domain = -1, island = -2 };

enum class SplitState : int32_t {
  fresh = 0,
  closes_group = -1,  ///< the next pass takes the pending islands up to this one
  taken = -2,
  withheld = 121,  ///< this and the next are a caller's marks for islands that are not pending
  withheld_too = 122,
  meets_island = 123,
  boolean_failed = 124,
};

/// Three words, as callers hold them.
struct SplitStatus {
  SplitRole role = SplitRole::island;
  int32_t spare = 0;
  SplitState state = SplitState::fresh;
};

/// What the passes of one split keep about its work set.
struct SplitLedger {
  std::vector<SplitStatus> statuses;  ///< entry k - 1 is that of contour k
  /// Contour numbers: first the contour to split, last the pending islands. A pass may leave more than `length` here.
  std::vector<int32_t> list;
  int length = 0;       ///< where the pending islands end in the list; a pass only reads it
  int pending = 0;      ///< how many they are
  int piece_count = 0;  ///< how many entries of the list are pieces after a pass
};

namespace split_error {
inline constexpr Error islands_unusable{100};
inline constexpr Error work_memory{136};
}  // namespace split_error

/// Cuts the first contour of the list by the next group of pending islands, appends the pieces to `contours` and lists
/// them in the islands' place. Returns `islands_unusable` when it has marked islands that meet or whose boolean failed.
/// Fails with 256 for a ledger that does not fit the set; want of memory goes on up, and its door reports it as
/// `split_error::work_memory`. It keeps nothing between calls.
[[nodiscard]] Error prepare_domain(GrowableContourSet& contours, SplitLedger& ledger);

}  // namespace qor::offsets_booleans
