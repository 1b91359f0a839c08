// One stored contour against another. Comparing a contour with itself fails with 256.
#pragma once

#include <cstdint>
#include <vector>

#include "contour_table/table/stored_contours.hpp"

namespace qor::contour_table {

/// Fails with 256 for a tolerance below 0.8 TOL_POINT. No comparison has any other use for its caller's tolerance.
void check_comparison_tolerance(double tolerance);

struct ClosestPair {
  double distance = 0;
  Point on_a;
  Point on_b;
  int element_of_a = 0;
  int element_of_b = 0;
};

ClosestPair closest_pair(ContourKey a, ContourKey b);

struct Overlap {
  bool share_area = false;  ///< they meet, or one lies inside the other
  bool meet = false;        ///< they are equal, touch or cross
  double length_ratio = 0;  ///< of A to B
};

Overlap overlap_of(ContourKey a, ContourKey b);

struct Deviation {
  double distance = 0;  ///< positive on the left of B; at most TOL_POINT
  bool found = false;   ///< whether some sample lay below TOL_POINT, which the two points then describe
  Point on_a;
  Point on_b;
};

/// The least signed distance from B of the inner vertices and the midpoints of A.
Deviation least_deviation(ContourKey a, ContourKey b);

struct Nesting {
  bool b_inside_a = false;
  bool a_inside_b = false;
};

/// For contours that do not meet.
Nesting nesting_of(ContourKey a, ContourKey b);

enum class PassageKind : int64_t { sampled = 0, closest_pair = 4 };

/// A place where A passes close to B.
struct Passage {
  PassageKind kind = PassageKind::sampled;
  Point on_a;
  double w_on_a = 0;
  Point on_b;
  double w_on_b = 0;
};

struct PassageSearch {
  double reach;   ///< above 0
  double step;    ///< the length between two samples of A; above `reach`
  double margin;  ///< a sample counts when it lies within `reach` + `margin` of B
};

struct ClosePassages {
  /// The samples that lie close to B, the first one once more at the end; the closest pair alone when there is none.
  std::vector<Passage> passages;
  int sample_count = 0;  ///< close or not
};

/// Fails with 256 for a bad search.
ClosePassages close_passages(ContourKey a, ContourKey b, const PassageSearch& search);

}  // namespace qor::contour_table
