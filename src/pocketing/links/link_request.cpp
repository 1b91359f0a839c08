/*
 * Carries a laid link from loose elements to a stored move that runs in the direction of
 * machining. For outward progression `draft_link` reverses the elements but leaves the W values on
 * `from` and `to`, and `store_link` then swaps contours and W values together. A draft therefore
 * has to be stored with a request of the same progression and contours.
 */
#include "pocketing/links/link_request.hpp"

#include "contour_table/operations/probes.hpp"
#include "kernel/sides/side_editing.hpp"
#include "pocketing/links/constructions.hpp"
#include "pocketing/trajectories/stacks.hpp"
#include "pocketing/trajectories/storage.hpp"

namespace qor::pocketing {
namespace {

template <class Item, int RecordBytes>
Item only_item_of(RecordStack<Item, RecordBytes> stack) {
  if (!stack) fail(Error::bad_argument);
  require_records(stack, RecordBytes);
  // One item takes sizeof(Item) / RecordBytes records, so this count means exactly one item; an
  // empty stack and one with several items both fail.
  if (stack.record_count() != sizeof(Item) / RecordBytes) fail(Error::bad_argument);
  return stack[1];
}

}  // namespace

double LinkRequest::gap() const { return project_on(to.key(), start.point).distance; }

Transition transition_of_run() {
  return {options()[RealOption::transition_radius], options()[RealOption::transition_angle],
          options()[RealOption::transition_length]};
}

LinkDraft draft_link(const LinkRequest& request, SideView constructed, double end_w) {
  LinkDraft draft{as_table_rows(constructed), request.start.w, end_w};
  if (request.progression == Progression::outward) reverse(draft.elements);
  return draft;
}

Link store_link(const LinkRequest& request, const LinkDraft& draft) {
  const Trajectory piece = store_trajectory(draft.elements);
  if (request.progression == Progression::outward) return {request.to, request.from, draft.end_w, draft.start_w, piece};
  return {request.from, request.to, draft.start_w, draft.end_w, piece};
}

PointRecord link_point_of(Trajectory contour) { return only_item_of(contour.link_point()); }

Trajectory marked_contour_of(Trajectory contour) { return only_item_of(contour.group()); }

}  // namespace qor::pocketing
