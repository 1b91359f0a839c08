// The four pieces of contour that meet at a crossing record, and which of them lie on the left of the other contour.
#pragma once

#include <optional>

#include "offsets_booleans/boolean/crossing_record.hpp"
#include "offsets_booleans/boolean/operands.hpp"
#include "platform/error.hpp"

namespace qor::offsets_booleans {

/// Pieces whose directions differ by less than this angle are told apart by their curvatures.
inline double tangency_tolerance() { return 10 * tol(TOL_ANGLE); }

/// A choice among the two pieces of one contour.
enum class Pieces : int32_t { neither = 0, arriving = 1, leaving = 2, both = 3 };

constexpr Pieces operator|(Pieces a, Pieces b) { return Pieces{static_cast<int32_t>(a) | static_cast<int32_t>(b)}; }
constexpr bool includes(Pieces choice, Pieces piece) { return (choice | piece) == choice; }

/// A choice on each contour: the first is that of the record's arrival, the second that of its departure.
struct PiecePair {
  Pieces first = Pieces::neither;
  Pieces second = Pieces::neither;

  friend constexpr bool operator==(PiecePair, PiecePair) = default;
  friend constexpr PiecePair operator|(PiecePair a, PiecePair b) { return {a.first | b.first, a.second | b.second}; }
};

/// The pieces of each contour that lie on the left of the other.
using LeftPieces = PiecePair;

/// One contour on its way through the point.
struct Passage {
  Element arriving;
  Element leaving;
};

struct Junction {
  Passage first;
  Passage second;
};

/// The element with one end moved to a place on it, which lies at `point`.
Element cut_at(const Element& element, End end, const Place& place, Point point);

Passage passage_at(const Place& place, Point point, const Operands& operands);
Junction junction_at(const CrossingRecord& record, const Operands& operands);

namespace junction_error {
inline constexpr Error undecided{1};          ///< two pieces are tangent and equally curved
inline constexpr Error inside_overlap{1033};  ///< the contours coincide on both sides of the point
}  // namespace junction_error

struct Sides {
  LeftPieces left{};
  Error error = Error::none;  ///< a `junction_error`
};

/// Which of the pieces `asked` for lie on the left of the other contour.
Sides classify_sides(const Junction& junction, PiecePair asked);

/// Whether `element`, which has its `end` at the point, lies on the left of the passage; nothing when undecided.
std::optional<bool> lies_on_left(const Passage& passage, const Element& element, End end);

struct Curvature {
  double value = 0;
  bool of_segment = false;
};

struct CurvatureComparison {
  double difference;  ///< has the sign of the first curvature minus the second
  bool equal;
};

/// Close curvatures of arcs are compared by their radii. One within `tolerance` of 0 equals no other.
CurvatureComparison compare_curvatures(Curvature first, Curvature second, double tolerance);

}  // namespace qor::offsets_booleans
