// Follows the signposts round, and copies the pieces of contour between them into the result.
#pragma once

#include <vector>

#include "offsets_booleans/boolean/crossing_list.hpp"
#include "offsets_booleans/boolean/uncrossed_contours.hpp"

namespace qor::offsets_booleans {

/// The result as it grows. Appending fails with 36, and with 228 for a code outside 1 to 5.
class ResultContours {
 public:
  ContourSetView view() const;

  void reserve(int64_t elements) { elements_.reserve(elements); }
  void open_contour();
  /// Extends the last contour.
  void append(SideView elements);
  /// Nothing for an empty contour.
  void append_contour(SideView contour);

 private:
  Contour elements_;
  std::vector<int32_t> bounds_;  ///< empty until the first contour opens, so that an empty result holds no memory
};

/// The part of one contour between two records.
struct ResultPiece {
  Place from;
  Point start;
  Place to;
  Point end;
};

/// A piece as elements: one cut at both ends, or two cut ones with whole ones between them.
struct PieceElements {
  Element first;
  SideView between{};
  SideView after_wrap{};  ///< where the piece passes the start of its contour, the whole elements from there on
  std::optional<Element> last{};
};

class Assembly {
 public:
  ResultContours& result() { return result_; }

  /// Makes a contour of each closed chain of records, and uses them all up. Fails as undecided when one does not close.
  void store_closed_chains(CrossingList& records, const Operands& operands);
  /// Makes a contour of the way from the start of an open B to its end. Fails as above.
  void store_open_chain(CrossingList& records, const Operands& operands);
  /// Appends the contours that have no hit and have not been dropped.
  void store_uncrossed(ContourSetView contours, const HitCounts& hits);

  /// Makes a contour of the chain that was followed last.
  void store_chain(const Operands& operands);
  /// Extends the last contour.
  void store_piece(const PieceElements& piece);

  /// Has the trail show every chain as one of a second attempt.
  void mark_as_second_attempt() { second_attempt_ = true; }

 private:
  void follow_chain(CrossingList& records, int first, int last, const Operands& operands);

  ResultContours result_;
  std::vector<ResultPiece> chain_;
  bool second_attempt_ = false;
};

}  // namespace qor::offsets_booleans
