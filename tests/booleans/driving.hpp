// The boolean front ends as a caller drives them.
#pragma once

#include <algorithm>
#include <vector>

#include "qor/offsets_booleans.h"
#include "support/boolean_sweep.hpp"
#include "support/support.hpp"

namespace qor::test {

/// A contour set in a caller's blocks, which are no larger than it needs.
struct BlockSet {
  int32_t count = 0;
  CallerBlock<int32_t> bounds, ityp;
  CallerBlock<double> tmat;
  CallerBlock<int32_t> icer;

  BlockSet() = default;
  explicit BlockSet(const ShapeSet& set)
      : count{set.count}, bounds{set.bounds}, ityp{set.ityp}, tmat{set.tmat}, icer{set.icer} {}

  std::vector<Shape> contours() const {
    return count == 0 ? std::vector<Shape>{} : split(count, bounds.data(), tmat.data(), icer.data(), ityp.data());
  }
};

/// Calls `routine(idx, handles)` with those of the blocks, in the order given, and takes them back afterwards.
template <class Routine, class... Block>
void with_blocks(Routine routine, Block&... blocks) {
  int64_t idx[] = {blocks.index...};
  int32_t handles[] = {blocks.handle...};
  routine(idx, handles);
  int k = 0;
  ((blocks.index = idx[k], blocks.handle = handles[k], ++k), ...);
}

struct ZoneCall {
  int32_t first = 1;
  int32_t keep_start = -1;
  int32_t start_contour = 0;

  /// Gives IER.
  int32_t operator()(BlockSet& set, const std::vector<Shape>& islands) {
    const ShapeSet b = set_of(islands);
    int32_t ier = -1;
    with_blocks(
        [&](int64_t* idx, int32_t* handles) {
          rhciz1(&set.bounds.origin, &first, &set.count, &set.ityp.origin, &set.tmat.origin, &set.icer.origin, idx,
                 handles, b.bounds.data(), &b.count, b.ityp.data(), b.tmat.data(), b.icer.data(), &keep_start,
                 &start_contour, &ier);
        },
        set.bounds, set.ityp, set.tmat, set.icer);
    return ier;
  }
};

struct Combined {
  int32_t ier = -1;
  std::vector<Shape> contours{};
};

inline Combined zone_boolean(const std::vector<Shape>& zone, const std::vector<Shape>& islands) {
  BlockSet set{set_of(zone)};
  const int32_t ier = ZoneCall{}(set, islands);
  return {ier, set.contours()};
}

/// For contours that meet.
inline std::optional<std::vector<Shape>> combine_by_zone(Operation operation, const Shape& a, const Shape& b) {
  const auto [ier, contours] = zone_boolean({operation == Operation::unite ? reversed(a) : a},
                                            {operation == Operation::intersect ? b : reversed(b)});
  if (ier == 30) return std::vector<Shape>{};
  return ier == 0 ? std::optional{contours} : std::nullopt;
}

inline Shape with_attributes_from(int32_t first, Shape shape) {
  for (int32_t& attribute : shape.ityp) attribute = first++;
  return shape;
}

}  // namespace qor::test
