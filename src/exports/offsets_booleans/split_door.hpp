// The work set of a split as callers hold it.
#pragma once

#include <vector>

#include "exports/door.hpp"
#include "offsets_booleans/boolean/domain_preparation.hpp"

namespace qor::door {

/// A caller's blocks, in the order bounds, statuses, TMAT, ICER and, unless its origin is null, ITYP.
class CallersSplit {
  // These come first, since `contours` is built on them. Capacities of 0 are safe: a block never shrinks.
  int32_t* callers_count_;
  int32_t count_;
  int32_t capacities_[2] = {};
  WorkArray<int32_t> status_words_;

 public:
  CallersSplit(int32_t* count, int32_t* bounds, int32_t* statuses, double* tmat, int32_t* icer, int32_t* ityp,
               int64_t* idx, int32_t* handles)
      : callers_count_{count},
        count_{*count},
        status_words_{borrow(statuses, &idx[1], &handles[1])},
        contours{{borrow(bounds, &idx[0], &handles[0]), borrow(ityp, idx + 4, handles + 4),
                  borrow(tmat, &idx[2], &handles[2]), borrow(icer, &idx[3], &handles[3])},
                 &count_,
                 &capacities_[0],
                 &capacities_[1]} {
    using namespace offsets_booleans;
    require_climbing_bounds(count_, borrow(bounds, &idx[0], &handles[0]).data());
    const int32_t* words = status_words_.data();
    for (int k = 0; k < count_; ++k, words += 3)
      ledger.statuses.push_back({SplitRole{words[0]}, words[1], SplitState{words[2]}});
  }

  /// The caller's count follows only once the new contours have their status records.
  void write_back() {
    std::vector<int32_t> words;
    for (const auto& [role, spare, state] : ledger.statuses)
      words.insert(words.end(), {static_cast<int32_t>(role), spare, static_cast<int32_t>(state)});
    status_words_.assign(words);
    *callers_count_ = contours.size();
  }

  GrowableContourSet contours;
  offsets_booleans::SplitLedger ledger;  ///< comes with its statuses alone
};

/// As `report`, with the split's own word for want of memory.
template <class Work>
void report_split(int32_t* ier, Work&& work) noexcept {
  report(ier, work);
  if (*ier == word(Error::work_memory)) *ier = word(offsets_booleans::split_error::work_memory);
}

}  // namespace qor::door
