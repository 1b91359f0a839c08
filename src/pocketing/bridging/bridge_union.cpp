#include "pocketing/bridging/bridge_union.hpp"

#include "kernel/loop_bridge.hpp"
#include "offsets_booleans/contour_sets/relations.hpp"
#include "offsets_booleans/contour_sets/set_edits.hpp"
#include "pocketing/bridging/level_contours.hpp"

namespace qor::pocketing {
namespace {

using offsets_booleans::Contact;

/// Overlapping contours whose element counts differ by no more than this are two versions of one.
constexpr int twin_size_difference = 3;

struct TotalArea {
  double size = 0;
  Error last_error = Error::none;  ///< that of the last contour; one without an area adds nothing
};

TotalArea total_area(ContourSetView contours) {
  TotalArea total;
  for (const SideView contour : contours.contours()) {
    total.last_error = attempt([&] { total.size += loop_area(contour); });
  }
  total.size = std::abs(total.size);
  return total;
}

/// Which of contours `i` and `j` is spurious, or 0.
int spurious_of(ContourSetView contours, int i, int j, double tolerance) {
  const SideView earlier = contours[i];
  const SideView later = contours[j];
  const Contact contact = offsets_booleans::contact_between(earlier, later);
  if (contact == Contact::none) return is_sliver(later, tolerance) ? j : 0;
  if (offsets_booleans::coincide(earlier, later)) return j;
  if (contact != Contact::overlap || std::abs(earlier.size() - later.size()) > twin_size_difference) return 0;
  return later.size() < earlier.size() ? j : i;
}

void delete_first_spurious(ContourSet& contours, double tolerance) {
  for (int i = 1; i < contours.size(); ++i) {
    for (int j = i + 1; j <= contours.size(); ++j) {
      if (const int k = spurious_of(contours, i, j, tolerance)) return offsets_booleans::delete_contour(contours, k);
    }
  }
}

}  // namespace

bool is_sliver(SideView contour, double tolerance) {
  return std::all_of(contour.begin(), contour.end(), [&](const Element& e) { return length(e) <= tolerance; });
}

bool unite_bridge(SideView bridge, GrowableContourSet& working, double least_gain, double tolerance) {
  const int count = working.size();
  const TotalArea before = total_area(working);
  // A boolean that fails changes nothing, which the areas show; one that leaves no contour is told.
  const Error failure = attempt([&] { offsets_booleans::combine_zone(working, bridge, bridging_boolean); });
  if (working.empty()) pass_on(failure);
  const TotalArea after = total_area(working);
  if (after.size < before.size + least_gain || after.last_error == Error::undecidable) return false;
  pass_on(after.last_error);

  if (working.size() != count) delete_first_spurious(working, tolerance);
  return working.size() == count;
}

}  // namespace qor::pocketing
