// A contour set in a caller's work blocks.
#pragma once

#include <vector>

#include "qor/offsets_booleans.h"
#include "support/caller.hpp"

namespace qor::test {

/// Pass `&count`, the origins, `idx`, `handles` and `caps`. With four blocks the order is bounds, ITYP, TMAT, ICER;
/// three leave ITYP out. Releases whatever blocks it ends up with.
template <int Blocks>
struct HeldSet {
  int32_t count = 0;
  int32_t bounds[1] = {};
  int32_t ityp[1] = {};
  double tmat[1] = {};
  int32_t icer[1] = {};
  int64_t idx[Blocks] = {};
  int32_t handles[Blocks] = {};
  int32_t caps[2] = {};

  HeldSet() = default;
  explicit HeldSet(const std::vector<Shape>& contours) requires(Blocks == 4) {
    for (const Shape& s : contours) {
      int32_t ier = 0;
      nrkbarb(&s.n, s.tmat.data(), s.icer.data(), &count, bounds, ityp, tmat, icer, idx, handles, caps, &ier);
      require_success(ier, "nrkbarb");
    }
  }
  HeldSet(const HeldSet&) = delete;
  HeldSet& operator=(const HeldSet&) = delete;
  ~HeldSet() {
    for (int32_t& handle : handles) detes(&handle);
  }

  std::vector<Shape> shapes() const {
    if (count == 0) return {};
    const auto integers = [&](const int32_t* origin, int block) {
      return static_cast<const int32_t*>(qor_work_array(origin, QOR_KIND_INT32, idx[block]));
    };
    const auto* rows = static_cast<const double*>(qor_work_array(tmat, QOR_KIND_REAL, idx[Blocks - 2]));
    return split(count, integers(bounds, 0), rows, integers(icer, Blocks - 1),
                 Blocks == 4 ? integers(ityp, 1) : nullptr);
  }
};

}  // namespace qor::test
