/*
 * Removes contours and tiny elements from a set in place. Erasing a contour renumbers those behind
 * it, so the loops that may delete several run from the last to the first. `delete_contour` is the
 * strict way with its refusals, while the sweeping edits call `erase` directly and work on empty
 * contours too.
 */
#include "offsets_booleans/contour_sets/set_edits.hpp"

#include "kernel/contours/proximity.hpp"
#include "offsets_booleans/contour_sets/contour_edits.hpp"
#include "offsets_booleans/contour_sets/relations.hpp"
#include "platform/error.hpp"

namespace qor::offsets_booleans {
namespace {

/// An arc is measured by its radius, unless it has no span at all.
bool is_tiny(const Element& element) {
  const double threshold = tol(TOL_POINT) / 10;
  if (element.is_segment()) return element.segment().length() <= threshold;
  // A short arc with some sweep and a radius above the threshold is kept, however small its
  // length.
  return element.arc().sweep() == 0 || element.arc().radius <= threshold;
}

bool touches_an_earlier(ContourSetView contours, int k) {
  for (int j = k - 1; j >= 1; --j) {
    if (contact_between(contours[k], contours[j]) != Contact::none) return true;
  }
  return false;
}

}  // namespace

void delete_contour(ContourSet& contours, int k) {
  if (k < 1 || k > contours.size()) fail(Error::bad_argument);
  // True when contour k has no elements, or when none come after it in the set.
  const bool nothing_to_move = contours[k].empty() || contours.bound(k) == contours.element_count();
  // The word is that of want of memory, but memory has nothing to do with it: this is a refusal, thrown as one.
  if (k < contours.size() && nothing_to_move) throw Failure{Error::work_memory};
  contours.erase(k);
}

bool is_splinter(SideView piece, ContourSetView pieces, double reach, bool open) {
  constexpr int most_elements = 3;
  if (piece.empty()) return true;
  const auto is_on = [&](Point p, SideView other) { return project_on_side(p, other).distance <= reach; };
  return piece.size() <= most_elements && std::ranges::any_of(pieces.contours(), [&](SideView other) {
           return other.size() > piece.size() && is_on(start_point(piece), other) &&
                  (!open || is_on(end_point(piece), other));
         });
}

int delete_repetition(ContourSet& contours, SideView given) {
  for (int k = 1; k <= contours.size(); ++k) {
    if (repeats(given, contours[k])) {
      delete_contour(contours, k);
      return k;
    }
  }
  return 0;
}

int delete_touching_contours(ContourSet& contours) {
  const int count = contours.size();
  // Going backwards, each contour is compared with earlier ones that may be deleted themselves
  // later. If 3 touches 2 and 2 touches 1, both go; going forwards, 3 would stay once 2 was gone.
  for (int k = count; k >= 2; --k) {
    if (touches_an_earlier(contours, k)) contours.erase(k);
  }
  return count - contours.size();
}

bool remove_tiny_elements(ContourSet& contours) {
  const int count = contours.element_count();
  for (int k = 1; k <= contours.size(); ++k) {
    // The work is done on a copy, which goes back into the set only if something was removed.
    SideTable contour = contours[k];
    int last_tiny = contour.size();
    while (last_tiny >= 1 && !is_tiny(contour[last_tiny])) --last_tiny;
    if (last_tiny == 0) continue;
    move_start(contour, last_tiny);
    contour.erase_if(is_tiny);
    contours.replace(k, contour);
  }
  return contours.element_count() < count;
}

void tidy_up(ContourSet& contours) {
  remove_tiny_elements(contours);
  for (int k = contours.size(); k >= 1; --k) {
    // Uses `erase`, since `delete_contour` refuses an empty contour that is not the last.
    if (contours[k].empty()) contours.erase(k);
  }
}

}  // namespace qor::offsets_booleans
