#include "offsets_booleans/offset/piece_verdict.hpp"

#include <optional>

#include "kernel/contours/closure.hpp"
#include "kernel/elements/intersection.hpp"

namespace qor::offsets_booleans {
namespace {

double widest_joint() { return 50 * tol(TOL_POINT); }

bool doubles_back(SideView piece) { return piece.size() == 2 && intersect(piece[1], piece[2]).is_overlap(); }

bool is_sliver(SideView piece) {
  return piece.size() == 2 && distance(point_at(piece[1], 0.5), point_at(piece[2], 0.5)) < widest_joint();
}

/// The middle of the first offset of a source element that is `long_enough`, or else of the longest element. Nothing
/// when it comes to that and the whole piece is no longer than `least_total`.
std::optional<Point> test_point(SideView piece, double long_enough, double least_total) {
  Element longest;
  double total = 0;
  for (const Element& element : piece) {
    if (element.code <= ICER_ARC && length(element) > long_enough) return point_at(element, 0.5);
    if (length(element) > length(longest)) longest = element;
    total += length(element);
  }
  return total > std::max(least_total, 0.0) ? std::optional{point_at(longest, 0.5)} : std::nullopt;
}

}  // namespace

bool is_valid_piece(SideView piece, SideView raw, const SourceClearance& clearance, const OffsetRule& rule) {
  constexpr double long_enough = 0.1;  // at any scale
  if (doubles_back(piece) || !is_joined(piece, rule.closed, widest_joint())) return false;
  const double speck = 100 * tol(TOL_POINT);
  const auto point = test_point(piece, long_enough, piece.size() == 2 ? speck : std::min(speck, rule.chord_tolerance));
  return point && clearance.admits(*point, raw);
}

namespace {

/// The verdict on everything but the distance of the test point, which it gives when the verdict is to keep.
PieceVerdict judge_form(SideView piece, SideView raw, bool closed, std::optional<Point>& point) {
  if (doubles_back(piece) || is_sliver(piece)) return PieceVerdict::reject;
  if (raw.size() == 1 && piece.size() == 1) {
    if (length(piece[1]) >= tol(TOL_POINT)) point = point_at(piece[1], 0.5);
  } else if (is_joined(piece, closed, widest_joint())) {
    point = test_point(piece, tol(TOL_COARSE), tol(TOL_COARSE));
  } else {
    return PieceVerdict::reject;
  }
  return point ? PieceVerdict::keep : PieceVerdict::too_short;
}

}  // namespace

PieceVerdict judge_piece(SideView piece, SideView raw, const SourceClearance& clearance, bool closed) {
  std::optional<Point> point;
  const PieceVerdict form = judge_form(piece, raw, closed, point);
  if (form != PieceVerdict::keep) return form;
  return clearance.admits(*point, raw) ? PieceVerdict::keep : PieceVerdict::reject;
}

bool is_rejected_for_distance_only(SideView piece, SideView raw, const SourceClearance& clearance, bool closed) {
  std::optional<Point> point;
  return judge_form(piece, raw, closed, point) == PieceVerdict::keep && !clearance.admits(*point, raw);
}

}  // namespace qor::offsets_booleans
