/*
 * Cuts portions out of a side by W, which is an element's number plus the parameter t, from 0 to
 * 1, on that element. The `keep_` functions work in place, while `append_portion` copies whole
 * elements and then trims the first and last copy. `copy_walk` turns wrapping and backward walks
 * into such forward copies. Where one element is cut at both ends its start goes first, so the end
 * cut must be restated for what remains.
 */
#include "kernel/sides/portions.hpp"

#include <limits>

#include "kernel/contours/closure.hpp"
#include "kernel/misuse.hpp"
#include "kernel/sides/side_editing.hpp"

namespace qor::inline kernel {
namespace {

/// What `t` becomes on an element once its part before `cut` is gone.
double after_cut(double t, double cut) { return cut < 1 ? (t - cut) / (1 - cut) : 1; }

void cut_start(SideTable side, double t) {
  if (t > w_epsilon) side.set(1, part_after(side.front(), t));
}

void cut_end(SideTable side, double t) {
  if (t < 1 - w_epsilon) side.set(side.size(), part_before(side.back(), t));
}

bool is_sliver(SideView side, SidePosition at, End end) {
  // A length that cannot be computed counts as 0, and so as a sliver.
  return length_between(side[at.element], end, at.t).value_or(0) < tol(TOL_POINT);
}

/// The whole elements that a portion touches, and where its first and last are to be cut.
struct Stretch {
  int first;
  int last;
  std::optional<double> start_cut;
  std::optional<double> end_cut;
};

/// Leaves out a sliver of an element at either end.
Stretch stretch_between(SideView side, SidePosition from, SidePosition to) {
  Stretch stretch{from.element, to.element};
  if (from.t >= w_epsilon) {
    // On the last element a sliver is cut, not skipped, as there is no later element to start
    // from.
    if (is_sliver(side, from, End::end) && from.element < side.size()) {
      ++stretch.first;
    } else {
      stretch.start_cut = from.t;
    }
  }
  // A `to` at the very start of element 1 makes `last` 0, which `append_portion` takes as nothing
  // to copy.
  if (to.t < w_epsilon || (is_sliver(side, to, End::start) && to.element >= 2)) {
    --stretch.last;
  } else {
    // From 2.25 to 2.75, the start cut leaves three quarters of element 2, so the end cut becomes
    // 0.5 / 0.75, about 0.67.
    stretch.end_cut = stretch.start_cut && stretch.first == stretch.last ? after_cut(to.t, from.t) : to.t;
  }
  return stretch;
}

void copy_forwards(SideView source, double from, double to, bool wraps, GrowableSideTable& target) {
  if (!wraps) return append_portion(source, from, to, target);
  // With an `end_w` of 5, going from 3.5 to 2 yields 3.5 to 5 and then 1 to 2.
  Contour after_start;
  append_portion(source, 1, to, after_start);
  append_portion(source, from, source.end_w(), target);
  append_elements(target, after_start);
}

}  // namespace

void keep_portion(SideTable& side, double from, double to) {
  if (std::abs(from - to) < w_epsilon || side.empty()) return side.clear();
  const auto start = walking_position(side.size(), from, Sense::forwards);
  const auto end = walking_position(side.size(), to, Sense::backwards);
  if (!start || !end) return;
  if (to < from || end->element < start->element) return side.clear();

  // `end->element` is a number from before the erasing, so the tail goes first. From 2.25 to 4.5,
  // elements 2 to 4 remain and are cut at 0.25 and 0.5.
  side.truncate(end->element);
  side.erase(1, start->element - 1);
  cut_start(side, start->t);
  cut_end(side, side.size() == 1 ? after_cut(end->t, start->t) : end->t);
}

void keep_portion_wrapping(GrowableSideTable& side, double from, double to) {
  // On a closed side, equal W give a full turn, where `keep_portion` would empty the side.
  if (!(from - to > -w_epsilon && ends_coincide(side))) return keep_portion(side, from, to);
  const auto start = walking_position(side.size(), from, Sense::forwards);
  const auto end = walking_position(side.size(), to, Sense::backwards);
  if (!start || !end) return;

  // On four elements, 3.5 to 2.25 appends copies of 1 and 2, cuts the last copy at 0.25, erases
  // the old 1 and 2, and cuts element 3 at 0.5. Start and end lie on separate copies, so neither
  // cut shifts the other.
  append_elements(side, side.window(1, end->element));
  // The append drops an end element that is too small; a cut would then shorten its neighbour.
  if (!is_too_small_to_insert(side[end->element])) cut_end(side, end->t);
  side.erase(1, start->element - 1);
  cut_start(side, start->t);
}

void append_portion(SideView source, double w1, double w2, GrowableSideTable& target) {
  if (std::abs(w2 - w1) < w_epsilon) return;
  Stretch stretch{};
  const Error error = attempt([&] {
    const SidePosition from = position_at(source.size(), w2 < w1 ? w2 : w1);
    stretch = stretch_between(source, from, position_at(source.size(), w2 < w1 ? w1 : w2));
  });
  if (error != Error::none) fail_misuse(error);
  if (stretch.last < stretch.first) return;

  // This is decided on the source, because `append_elements` drops elements that are too small and
  // the first or last copy would then be a different element.
  const bool cuts_first = stretch.start_cut && !is_too_small_to_insert(source[stretch.first]);
  const bool cuts_last = stretch.end_cut && !is_too_small_to_insert(source[stretch.last]);
  const int first_copy = target.size() + 1;
  append_elements(target, source.window(stretch.first, stretch.last));
  if (cuts_first) target.set(first_copy, part_after(target[first_copy], *stretch.start_cut));
  if (cuts_last) target.set(target.size(), part_before(target.back(), *stretch.end_cut));
}

void copy_walk(SideView source, const Walk& walk, GrowableSideTable& target) {
  if (!(walk.closing_gap > 0 && walk.w_tolerance > 0)) fail_misuse(walk_error::bad_tolerance);
  target.clear();
  const bool closed =
      squared_distance(point_at(source, 1.0), point_at(source, source.end_w())) <= squared(walk.closing_gap);
  const bool forwards = walk.sense == Sense::forwards;
  if (!forwards && walk.sense != Sense::backwards) fail_misuse(walk_error::bad_sense);

  const auto [behind, ahead] = forwards ? std::pair{walk.from, walk.to} : std::pair{walk.to, walk.from};
  // With a tolerance of 0.01, going forwards from 2 to 2.005 is a full turn on a closed side but
  // an empty portion on an open one; from 2 to 1.5 wraps, which an open side refuses.
  const bool wraps = ahead <= behind + (closed ? walk.w_tolerance : -walk.w_tolerance);
  if (!closed && wraps) fail_misuse(walk_error::wraps_open_side);
  if (!closed && std::abs(ahead - behind) <= walk.w_tolerance) fail(walk_error::empty_portion);

  if (forwards) return copy_forwards(source, walk.from, walk.to, wraps, target);
  // Reversing the side sends W to `mirror` - W: with an `end_w` of 5, a backward walk from 4.5 to
  // 2 becomes a forward one from 1.5 to 4.
  const double mirror = source.end_w() + 1;
  copy_forwards(reversed(source), mirror - walk.from, mirror - walk.to, wraps, target);
}

std::vector<double> sample_by_length(SideView side, double step) {
  // Twice as many, with some to spare, must still fit a caller's 32-bit capacity.
  constexpr double most_samples = std::numeric_limits<int32_t>::max() / 8.0;
  if (!(step > 0)) fail(Error::bad_argument);
  // Length 10 at step 4 gives trunc(3.5), so 3 pieces. A zero length still gives 1, which keeps
  // that element's start vertex.
  const auto count_on = [&](const Element& element) { return std::trunc(std::abs(length(element)) / step + 1); };
  double total = 0;
  for (const Element& element : side) total += count_on(element);
  // Written this way round, the test also catches NaN, and it must come before the casts to
  // integers below.
  if (!(total <= most_samples)) fail(Error::work_memory);

  std::vector<double> samples;
  samples.reserve(static_cast<std::size_t>(total));
  for (int i = 1; i <= side.size(); ++i) {
    const int count = static_cast<int>(count_on(side[i]));
    for (int j = 0; j < count; ++j) samples.push_back(j * (1.0 / count) + i);
  }
  return samples;
}

}  // namespace qor::inline kernel
