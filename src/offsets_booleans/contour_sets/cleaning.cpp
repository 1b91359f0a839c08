/*
 * Takes the contours one at a time, tidies each where it lies and collects those that remain in a
 * second set, which replaces the first at the end. A contour is simplified, its joints are snapped
 * and its degenerate elements removed, in that order. An empty view handed back by a step means
 * that the contour is dropped. The sense of rotation is taken before the edits and compared after
 * them.
 */
#include "offsets_booleans/contour_sets/cleaning.hpp"

#include <optional>

#include "kernel/contours/closure.hpp"
#include "kernel/sides/side_editing.hpp"
#include "kernel/sides/w_parameter.hpp"
#include "offsets_booleans/contour_sets/gaps.hpp"
#include "platform/error_trail.hpp"

namespace qor::offsets_booleans {
namespace {

constexpr const char* trail_name = "NRKNET  ";

/// Only a contour of fewer elements than this is watched for turning over.
constexpr int least_unwatched_size = 20;

// As multiples of the tolerance:
constexpr double closure_gap = 0.1;
constexpr double snapped_gap = 2;
constexpr double snapped_gap_at_most = 20;

/// Nothing for a contour without area.
std::optional<OrientationCode> sense_of(SideView contour, double tolerance) {
  OrientationCode code{};
  const Error error = attempt([&] { code = orientation(contour, closure_gap * tolerance).code; });
  if (error == Error::undecidable) return std::nullopt;
  pass_on(error);
  return code;
}

void simplify_and_join(SideTable& contour, const Cleaning& cleaning) {
  const bool has_segment = std::any_of(contour.begin(), contour.end(), [](const Element& e) { return e.is_segment(); });
  if (has_segment || cleaning.mode != CleaningMode::spare_arc_contours) {
    simplify_contour(contour, cleaning.tolerance, ClosingMerge::of_last_two, cleaning.flattening);
  }
  if (contour.empty()) return;

  // The first try may have snapped some joints before it stopped; the second goes round again from
  // the first joint with ten times the limit. For a tolerance of 0.01 the limits are 0.02 and 0.2.
  if (snap_joints(contour, snapped_gap * cleaning.tolerance) != OpenJoint::none &&
      snap_joints(contour, snapped_gap_at_most * cleaning.tolerance) != OpenJoint::none) {
    fail(gap_stays_open);
  }
  const Error error = attempt([&] { remove_degenerate_elements(contour); });
  if (error == Error::nothing_left) {
    contour.clear();
  } else {
    pass_on(error);
  }
}

/// Whether all of `contour`, which stands for contour `k`, lies within `reach` of a vertex of another contour.
bool is_short_and_close(SideView contour, ContourSetView contours, int k, double reach) {
  const double own_length = length(contour);
  if (own_length >= reach) return false;
  const Point start = start_point(contour);
  const SideView all = contours.elements();
  for (int i = 1; i <= all.size(); ++i) {
    const bool is_own = i >= contours.first_element(k) && i <= contours.bound(k);
    // No point of a closed contour is farther from its start than half its length. With a length
    // of 4 and a reach of 10, a vertex nearer than 8 to the start is thus within reach of the
    // whole contour.
    if (!is_own && distance(start, start_point(all[i])) + own_length / 2 < reach) return true;
  }
  return false;
}

/// Edits contour `k` where it lies, and gives what is left of it: nothing when it is dropped.
SideView cleaned(ContourSet& contours, int k, const Cleaning& cleaning) {
  SideTable contour = contours[k].without_attributes();
  if (contour.empty()) return {};
  const bool is_watched = contour.size() < least_unwatched_size;
  // `open` stands here for a contour that is not watched and switches off the comparison at the
  // end; nothing means no area.
  const auto sense = is_watched ? sense_of(contour, cleaning.tolerance) : OrientationCode::open;
  if (!sense) return {};

  simplify_and_join(contour, cleaning);
  if (contour.empty()) return {};
  if (cleaning.mode == CleaningMode::drop_short_contours &&
      is_short_and_close(contour, contours, k, cleaning.least_length)) {
    return {};
  }
  // A contour that lost its area in the edits gives nothing, which differs from any sense, so it
  // is dropped too.
  if (sense != OrientationCode::open && sense_of(contour, cleaning.tolerance) != sense) return {};
  return contour;
}

}  // namespace

bool clean_contours(ContourSet& contours, const Cleaning& cleaning) {
  const TrailEntry trail{trail_name};
  GrowableContourSet survivors;
  // The set keeps its numbering until the loop ends, because the test for closeness looks up
  // contour `k` among the others.
  for (int k = 1; k <= contours.size(); ++k) {
    const SideView contour = cleaned(contours, k, cleaning);
    if (!contour.empty()) survivors.push_back(contour);
  }

  if (survivors.empty()) {
    contours.clear();
    error_trail().record(Error::nothing_left, trail_name);
    return false;
  }
  contours.overwrite(survivors);
  return true;
}

}  // namespace qor::offsets_booleans
