/*
 * Closes up finished pieces, either by adding segments in gaps or by removing short elements and
 * snapping the joints. Filling builds a new contour beside the old one and replaces the old one
 * only when a gap was found. Where several contours share one table, the bounds or sizes are
 * rewritten along with the elements, so that they keep describing the same contours.
 */
#include "offsets_booleans/offset/gap_filling.hpp"

#include <optional>

#include "kernel/elements/estimates.hpp"
#include "kernel/sides/side_editing.hpp"
#include "offsets_booleans/contour_sets/gaps.hpp"
#include "offsets_booleans/offset/cut_point.hpp"
#include "platform/error_trail.hpp"

namespace qor::offsets_booleans {
namespace {

constexpr const char* closing_name = "NCTRO2 ;";

void trim_closing_overlap(SideTable piece) {
  if (piece.size() < 2) return;
  const ElementIntersection meeting = intersect(piece.front(), piece.back());
  if (!meeting) return;
  const IntersectionPoint& at = meeting.points[0];
  // A crossing at the very end of an element needs no cut, so two ends that already meet stay as
  // they are.
  if (is_interior(at.t1)) piece.set(1, starting_at(piece.front(), on_first(at)));
  if (is_interior(at.t2)) piece.set(piece.size(), ending_at(piece.back(), on_second(at)));
}

/// Nothing when there is no gap to fill.
std::optional<Contour> with_gaps_filled(SideView piece, const GapRange& gaps) {
  if (piece.empty()) return std::nullopt;
  const double least_width = std::sqrt(gaps.least_squared);
  Contour filled;
  // The last element already copied. With gaps after elements 2 and 4 of 4, it copies 1 to 2, a
  // segment, 3 to 4 and a segment, and the final window is empty. Zero at the end means that no
  // gap was filled.
  int copied = 0;
  for (int i = gaps.closing_gap_only ? piece.size() : 1; i <= piece.size(); ++i) {
    if (plainly_joined(piece[i], piece[piece.next(i)], least_width)) continue;
    const Segment gap{end_point(piece[i]), start_point(piece[piece.next(i)])};
    const double width_squared = squared_norm(gap.vector());
    if (width_squared > gaps.least_squared && width_squared < gaps.most_squared) {
      filled.append(piece.window(copied + 1, i));
      append_elements(filled, Element{gap});
      copied = i;
    }
  }
  if (copied == 0) return std::nullopt;
  filled.append(piece.window(copied + 1, piece.size()));
  return filled;
}

}  // namespace

void close_pieces(GrowableContourSet& pieces, const GapRange& gaps) {
  const TrailEntry trail{closing_name};
  if (pieces.empty()) fail(Error::bad_argument);
  for (int k = 1; k <= pieces.size(); ++k) {
    // Trimming comes first because it moves the two ends between which the closing gap is
    // measured.
    trim_closing_overlap(pieces[k]);
    if (const auto filled = with_gaps_filled(pieces[k], gaps)) pieces.replace(k, *filled);
  }
}

void close_pieces(GrowableSideTable& elements, std::span<int32_t> bounds, const GapRange& gaps) {
  const TrailEntry trail{closing_name};
  if (bounds.size() < 2) fail(Error::bad_argument);
  for (std::size_t k = 1; k < bounds.size(); ++k) {
    const SideTable piece = elements.window(bounds[k - 1] + 1, bounds[k]);
    trim_closing_overlap(piece);
    if (const auto filled = with_gaps_filled(piece, gaps)) {
      elements.splice(bounds[k - 1] + 1, bounds[k], *filled);
      // The piece's own end moves along with the later bounds. If the first piece of bounds 0, 4,
      // 7 gains one segment, they become 0, 5, 8, and the next round reads its piece from 6.
      for (int32_t& bound : bounds.subspan(k)) bound += filled->size() - piece.size();
    }
  }
}

void drop_short_elements(int32_t mode, SideTable elements, std::span<int32_t> sizes, bool& changed) {
  constexpr int32_t only_mode = 1;
  constexpr Error gap_remains{1};
  const TrailEntry trail{"NRHSNE1;"};
  changed = false;
  if (mode != only_mode) fail(Error::bad_value);

  int read = 0;
  int kept = 0;
  for (int32_t& size : sizes) {
    SideTable contour = elements.window(read + 1, read + size);
    // Counted before the removal, which shrinks the contour, so that the next one is read from its
    // old place.
    read += contour.size();
    remove_short_elements(contour);
    // Contours close up towards the front. If sizes 3 and 4 lose one element in the first contour,
    // the second moves from 4 to 7 down to 3 to 6. Writing never gets ahead of reading.
    elements.overwrite(kept + 1, contour);
    kept += size = contour.size();
  }
  changed = kept < read;
  if (!changed) return;

  int snapped = 0;
  for (const int32_t size : sizes) {
    // By now the sizes are the new ones and `changed` is set, even if this fails.
    if (snap_joints(elements.window(snapped + 1, snapped + size), tol(TOL_POINT)) != OpenJoint::none) fail(gap_remains);
    snapped += size;
  }
}

}  // namespace qor::offsets_booleans
