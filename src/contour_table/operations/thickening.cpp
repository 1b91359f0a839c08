/*
 * Thickens flagged stretches of a closed contour by combining it with a band around each. The
 * contour is first turned so that no stretch crosses its start, and it becomes the initial result.
 * For each run, the path there and back is offset into outlines, and those that meet the result
 * are combined with it while others may be added as they are. At the end, contours that relate
 * neither to the source nor to another contour are dropped. The plain offset of a side shares the
 * same steps of raw offset, corner joining and choice of valid pieces.
 */
#include "contour_table/operations/thickening.hpp"

#include <algorithm>

#include "contour_table/operations/pair_boolean.hpp"
#include "contour_table/operations/runs.hpp"
#include "kernel/contours/closure.hpp"
#include "kernel/diagnostics/labelled_prints.hpp"
#include "kernel/diagnostics/trace.hpp"
#include "kernel/sides/side_editing.hpp"
#include "offsets_booleans/boolean/zones.hpp"
#include "offsets_booleans/contour_sets/relations.hpp"
#include "offsets_booleans/contour_sets/set_edits.hpp"
#include "offsets_booleans/offset/corner_joining.hpp"
#include "offsets_booleans/offset/element_offset.hpp"
#include "offsets_booleans/offset/gap_filling.hpp"
#include "offsets_booleans/offset/raw_offset.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

using namespace offsets_booleans;

/// Two sides and two caps.
constexpr int least_elements_of_a_band = 4;

bool holds(SideView outer, SideView inner) { return position_against(inner, outer) == RelativePosition::inside; }

void trim_ends(GrowableContourSet& contours) { close_pieces(contours, {tol(TOL_POINT_SQ), squared(tol(TOL_POINT))}); }

// Works on a copy, because `valid_pieces` later needs the untouched side next to its raw offset.
// Moving the elements parts neighbours at corners, so the joining has to come second.
Contour joined_offset(SideView side, const OffsetRule& rule) {
  Contour raw;
  append_elements(raw, side);
  offset_side(raw, rule.distance);
  join_side_corners(raw, rule, {.lengthen_segments = true});
  return raw;
}

GrowableContourSet plain_pieces(SideView side, SideView raw, const OffsetRule& rule) {
  // The codes are made plain only after the pieces are chosen, since the choice depends on them.
  GrowableContourSet pieces = valid_pieces(side, raw, rule);
  make_codes_plain(pieces.elements());
  return pieces;
}

/// The run there and back is a closed loop, whose offset is the outline of the band and of its holes.
GrowableContourSet outlines_of_band(SideView run, double half_width, double tolerance) {
  // A run of two elements gives a loop of four: 1, 2, then 2 and 1 reversed. An offset to one side
  // of this loop lies on both sides of the run, so the band is twice `half_width` wide, and the
  // corners at the turning points become its caps.
  Contour loop;
  append_elements(loop, run);
  append_elements(loop, reversed(run));
  const OffsetRule rule{half_width, CornerFlag::arcs, std::min(tol(TOL_POINT), tolerance)};
  Contour raw = joined_offset(loop, rule);
  // A piece is judged at a plain element, and the caps of a band serve for that as well as its sides.
  for (int i = 1; i <= raw.size(); ++i) {
    // Collapsed arcs keep their code, so that no piece is judged by one.
    if (raw.code(i) != ICER_COLLAPSED_ARC) raw.set_code(i, raw[i].by_bit_rule().code);
  }
  GrowableContourSet pieces = plain_pieces(loop, raw, rule);
  if (!pieces.empty()) trim_ends(pieces);
  return pieces;
}

// When no other outline holds the first, the first is taken as the outer one.
int outer_outline(ContourSetView outlines) {
  for (int k = 2; k <= outlines.size(); ++k) {
    if (holds(outlines[k], outlines[1])) return k;
  }
  return 1;
}

void combine_with_outline(GrowableContourSet& result, SideView outline) {
  const Error error = attempt([&] { combine_zone(result, outline); });
  // A combination that leaves nothing is a valid outcome here and empties the result; any other
  // failure goes to the caller.
  if (error == Error::empty_result) return result.clear();
  pass_on(error);
  tidy_up(result);
  // One call may leave further repetitions, so it is repeated until it reports none. A result of
  // fewer than two contours needs no pass.
  for (bool repeated = result.size() >= 2; repeated;) repeated = delete_repetition(result, outline) != 0;
}

/// Whether contour `k` is what became of the source, or a hole in another contour.
bool belongs_to_result(ContourSetView result, int k, SideView source, double tolerance) {
  // A contour that runs as the source does must be nested with it, in either direction, since
  // thickening can grow or shrink it. One that runs the other way counts as a hole and must lie in
  // another contour of the result.
  if (orientation(result[k], tolerance).code == orientation(source, tolerance).code) {
    return holds(source, result[k]) || holds(result[k], source);
  }
  for (int other = 1; other <= result.size(); ++other) {
    if (other != k && holds(result[other], result[k])) return true;
  }
  return false;
}

}  // namespace

GrowableContourSet offset_pieces(SideView side, const OffsetRule& rule) {
  return plain_pieces(side, joined_offset(side, rule), rule);
}

// Tells whether the band affected the result. Outlines are taken one after another against the
// result as it then stands, so an earlier combination influences whether a later outline still
// meets it.
bool add_band(SideView run, double half_width, double tolerance, GrowableContourSet& result) {
  const TrailEntry trail{"NRTKBHU;"};
  const GrowableContourSet outlines = outlines_of_band(run, half_width, tolerance);
  if (outlines.empty()) return false;
  const auto is_whole = [](SideView outline) { return outline.size() >= least_elements_of_a_band; };
  // Outlines with fewer than four elements are too small to be a band and do not count towards
  // holes, though the loop below still handles them.
  const bool has_holes = std::ranges::count_if(outlines.contours(), is_whole) > 1;
  const int outer = has_holes ? outer_outline(outlines) : 1;

  bool changed = false;
  for (int k = 1; k <= outlines.size(); ++k) {
    if (meet(outlines[k], result.elements())) {
      combine_with_outline(result, outlines[k]);
      changed = true;
    } else if (has_holes) {
      // For an outline that meets nothing, a positive width adds the holes and leaves out the
      // outer outline; a negative width does the reverse. `changed` is set in both cases, because
      // `thicken_flagged_runs` discards the result if no band reports a change.
      if (k == outer ? half_width < 0 : half_width > 0) result.push_back(outlines[k]);
      changed = true;
    }
  }
  // Also reached when a combination above emptied the result; the last outline then stands for it.
  if (result.empty()) {
    result.push_back(outlines[outlines.size()]);
    changed = true;
  }
  trim_ends(result);
  return changed;
}

// `thickness` is passed on as the half width of the bands, so each side of a run moves by the full
// value. At least one element must be unflagged.
void thicken_flagged_runs(SideView contour, std::span<const int32_t> flags, double thickness, double tolerance,
                          GrowableContourSet& result) {
  const TracedRoutine traced{"NRTKBHE"};
  const TrailEntry trail{"NRTKBHE "};
  trace_integers("ITYP_A", flags);
  trace_real("SUREP", thickness);
  trace_real("TOLD", tolerance);

  const FlaggedContour turned = begun_outside_runs(contour, flags, tolerance);
  // The result is cleared first, so that the turned contour is all the bands are combined with.
  result.clear();
  combine_zone(result, turned.elements);
  bool changed = false;
  for (const Run run : flagged_runs(turned.flags)) {
    trace_message("NOUVEAU TRONCON");
    trace_integer("IDEPART", run.first);
    trace_integer("IFIN", run.last);
    // `|=` evaluates its right side each time. A short-circuiting `||` would skip the remaining
    // bands after the first change.
    changed |= add_band(turned.elements.window(run.first, run.last), thickness, tolerance, result);
  }
  if (!changed) result.clear();
  // Backwards, because erasing a contour shifts the numbers of those after it. An erased contour
  // no longer counts as a holder when the lower ones are tested.
  for (int k = result.size(); k >= 1; --k) {
    if (!belongs_to_result(result, k, contour, tolerance)) result.erase(k);
  }
}

}  // namespace qor::contour_table
