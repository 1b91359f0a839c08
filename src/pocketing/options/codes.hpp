// The small codes in which the engine's options and answers are given. Each may hold any integer that a caller wrote.
#pragma once

#include <cstdint>

#include "platform/error.hpp"

namespace qor::pocketing {

enum class Answer : int32_t { yes = 1, no = 2 };

constexpr Answer answer(bool yes) { return yes ? Answer::yes : Answer::no; }
/// The word in which an exported routine gives an answer.
constexpr int32_t answer_code(bool yes) { return static_cast<int32_t>(answer(yes)); }

/// A sense of machining round the pocket. Stored contours run counter-clockwise, islands clockwise.
enum class Rotation : int32_t { clockwise = 1, counter_clockwise = 2 };

constexpr Rotation opposite(Rotation rotation) {
  return rotation == Rotation::clockwise ? Rotation::counter_clockwise : Rotation::clockwise;
}

enum class Progression : int32_t {
  outward = 1,  ///< from the inside out
  inward = 2,   ///< from the border in
};

/// The depth of cut being machined, which selects the tool diameter and the pass distances.
enum class Level : int32_t { bottom = 1, standard = 2 };

/// How stage 2 joins the contours.
enum class Method : int32_t { passes = 1, ordered_contours = 2 };

/// Which of a pass and its mirror is machined.
enum class PassChoice : int32_t {
  first_met = 1,
  by_progression = 2,  ///< the one that runs outward or inward as the machining does
};

/// How firmly a caller's start point binds the path.
enum class StartConstraint : int32_t {
  none = 0,
  free = 1,        ///< it only chooses where machining starts
  imposed = 2,     ///< the path begins at it
  zero_depth = 3,  ///< it chooses as a free one does, and the tool reaches the depth of the level there
};

/// Which of the start points a contour holds.
enum class StartPoint : int32_t { none = 0, inner = 1, border = 2, zero_depth = 3 };

/// How far the first real level has got with the results that the caller stored for it.
enum class Preset : int32_t { none = 0, requested = 1, offsets_taken = 2, bridges_taken = 3 };

/// `code` itself, once it is known to be 1 or 2: `checked(options().progression()) == Progression::inward`.
template <class Code>
Code checked(Code code, Error otherwise = Error::bad_argument) {
  if (code != Code{1} && code != Code{2}) fail(otherwise);
  return code;
}

}  // namespace qor::pocketing
