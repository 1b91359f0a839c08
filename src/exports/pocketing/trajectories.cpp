// The input of the pocket, stored trajectories, and the stacks that list them.
#include "exports/door.hpp"
#include "exports/set_blocks.hpp"
#include "platform/error_trail.hpp"
#include "platform/scope_exit.hpp"
#include "pocketing/trajectories/pocket_input.hpp"
#include "pocketing/trajectories/stacks.hpp"
#include "pocketing/trajectories/storage.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

// ---- The pocket ----

namespace {

/// Counts below 1 are left to the input to refuse; elements are read only once every count is sound.
PocketInput callers_pocket(std::span<const int32_t> counts, int32_t pocket_contours, double* tmat, int32_t* icer,
                           int32_t* open_edges = nullptr) {
  // With counts of 4 and 0 the test fails and no code is read, yet the input is still built and
  // passed on. An empty list of counts passes the test, as all_of holds for an empty range.
  if (std::ranges::all_of(counts, [](int32_t count) { return count >= 1; }))
    require_known_codes({element_total(counts, 1, Error::bad_value), tmat, icer});
  // The input gets the caller's own pointers. A null open_edges means that the caller gave no such
  // array, as in nrhsgei.
  return {counts, pocket_contours, tmat, icer, open_edges};
}

}  // namespace

void nrhsgei(const int32_t* contour_count, const int32_t* counts, double* tmat, int32_t* icer, int32_t* ier) {
  report(ier, [&] {
    // The entry names the routine for as long as it is in scope, which is why the fail below needs
    // no name of its own.
    const TrailEntry trail{"NRHSGEI;"};
    // Must come before items builds a span: a negative number would turn into a huge size there.
    // Zero is let through.
    if (*contour_count < 0) fail(Error::bad_value);
    take_pocket(callers_pocket(items(counts, *contour_count), *contour_count, tmat, icer));
  });
}

void nrhsgeh(const int32_t* pocket_count, const int32_t* counts, double* tmat, int32_t* icer, int32_t* ityp,
             const int32_t* total_count, int32_t* ier) {
  report(ier, [&] {
    const TrailEntry trail{"NRHSGEH;"};
    // The two numbers play different roles: total_count is the length of counts, and pocket_count
    // says how many of those contours are passed on as the pocket's. Both are checked before
    // either is used.
    if (*pocket_count < 0 || *total_count < 0) fail(Error::bad_value);
    take_pocket(callers_pocket(items(counts, *total_count), *pocket_count, tmat, icer, ityp));
  });
}

// ---- Trajectories ----

void nrhstr2(const int32_t* count, const int32_t* bounds, const int32_t* flags, const double* tmat, const int32_t* icer,
             const int32_t* value, const int32_t* stack, int32_t* ier) {
  report(ier, [&] { store_trajectories(callers_set(*count, bounds, tmat, icer, flags), RawStack{*stack}, *value); });
}

void nrhstr1(const int32_t* stack, int32_t* count, int32_t* element_count, int32_t* bounds, int32_t* ityp, double* tmat,
             int32_t* icer, int32_t* handles, int64_t* idx, int32_t* capacities, int32_t* ier) {
  report(ier, [&] {
    // The set works on the caller's arrays, and the handles and capacities passed along are what
    // allow it to grow them.
    GrowableContourSet contours = borrow_set(count, bounds, ityp, tmat, icer, idx, handles, capacities);
    // Runs on the way out, so the caller learns the element count even if gather fails halfway. It
    // has to be declared after contours, because locals are destroyed in reverse order and the set
    // must still exist when it is asked.
    const ScopeExit tell_size{[&] { *element_count = contours.element_count(); }};
    gather(RawStack{*stack}, contours);
  });
}

void nrhscop(const int32_t* mode, const int32_t* direction, const double* w, const double* cleaning,
             const int32_t* plane, const int32_t* trajectory, int32_t* copy, int32_t* ier) {
  enum : int32_t { plain = 1, cleaned = 2 };
  report(ier, [&] {
    // Refused before the cleaning array is looked at or a copy is made.
    if (*mode != plain && *mode != cleaned) fail(Error::bad_argument, "NRHSCOP;");
    // The two cleaning values are read only in mode 2. In mode 1 the option is empty and the array
    // is not touched.
    const auto arcs = *mode == cleaned ? std::optional{SmallArcs{cleaning[0], cleaning[1]}} : std::nullopt;
    *copy = copy_portion(Trajectory{*trajectory}, w[0], w[1], Sense{*direction}, arcs, *plane).number();
  });
}

void nrhsctn(const int32_t* first, const int32_t* second, int32_t* joined, int32_t* ier) {
  // The number is written only when the joining succeeds, so joined otherwise keeps the caller's
  // value.
  report(ier, [&] { *joined = concatenate(Trajectory{*first}, Trajectory{*second}).number(); });
}

void nrhslo1(const int32_t* flag, const int32_t* trajectory, int32_t* ier) {
  report(ier, [&] { Trajectory{*trajectory}.set_flags(*flag); });
}

// The answer is the reverse of is_grouped: it is true for a trajectory that belongs to no group.
void nrhsloc(const int32_t* trajectory, int32_t* result, int32_t* ier) {
  report(ier, [&] {
    const TrailEntry trail{"NRHSLOC;"};
    *result = answer_code(!Trajectory{*trajectory}.is_grouped());
  });
}

void nrhssup(const double* span_limit, const double* radius, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp,
             int64_t* idx, int32_t* capacity, int32_t* handles, int32_t* ier) {
  report(ier, [&] {
    // The table is borrowed from the caller's arrays, so small arcs are removed from the side
    // itself and no second one is returned.
    GrowableSideTable side = borrow_side(n, tmat, icer, ityp, idx, handles, capacity);
    remove_small_arcs(side, {*span_limit, *radius});
  });
}

// ---- Stacks ----

void nrhsric(const int32_t* stack, const int32_t* index, int32_t* plane, int32_t* trajectory, int32_t* ier) {
  *plane = trajectory_plane;
  // The plane is a constant and is set even if the lookup fails; it is the same value that
  // check_plane demands. The trajectory is written only on success.
  report(ier, [&] { *trajectory = trajectory_at(TrajectoryStack{*stack}, *index).number(); });
}

void nrhsroc(const int32_t* stack, const int32_t* index, int32_t* plane, int32_t* trajectory, int32_t* ier) {
  *plane = trajectory_plane;
  // Differs from nrhsric in how the index is read: here it counts in machining order and not in
  // the order of storage.
  report(ier, [&] { *trajectory = in_machining_order(TrajectoryStack{*stack}, *index).number(); });
}

void nrhsrie(const int32_t* stack, const int32_t* index, int32_t* key, int32_t* ier) {
  // Keys are read through RawStack, so the routine does not depend on what kind of entries the
  // stack lists. The next one does the same but counts from the end.
  report(ier, [&] { *key = key_at(RawStack{*stack}, *index); });
}

void nrhsroe(const int32_t* stack, const int32_t* index, int32_t* key, int32_t* ier) {
  report(ier, [&] { *key = key_from_end(RawStack{*stack}, *index); });
}

void nrhsanf(int32_t* stack, int32_t* count, int32_t* ier) {
  report(ier, [&] {
    // Fetched once, so that the handle and the size describe the same stack.
    const TrajectoryStack contours = finish_contours();
    *stack = contours.handle();
    *count = contours.size();
  });
}

void nrhsape(const int32_t* groups, const int32_t* members, int32_t* enclosing, int32_t* ier) {
  *enclosing = 0;
  // Gives the handle of the group, whereas nrhsrce returns a position in the stack of groups.
  // After a failure it is 0.
  report(ier, [&] { *enclosing = enclosing_group(GroupStack{*groups}, TrajectoryStack{*members}).handle(); });
}

void nrhsece(const int32_t* mode, const int32_t* probe, const int32_t* stack, int32_t* found, int32_t* ier) {
  *found = answer_code(false);
  report(ier, [&] {
    // A wrong mode fails after found has been set, so the caller reads false along with the error.
    if (*mode != 1) fail(Error::bad_argument, "NRHSECE;");
    *found = answer_code(holds_first_of(RawStack{*stack}, RawStack{*probe}));
  });
}

void nrhsecm(const int32_t* probe, const int32_t* groups, int32_t* found, int32_t* ier) {
  *found = answer_code(false);
  // Here as in nrhsece, the probe comes first among the parameters but second in the call;
  // swapping the two would ask the reverse question.
  report(ier, [&] { *found = answer_code(any_group_holds_first_of(GroupStack{*groups}, RawStack{*probe})); });
}

void nrhsefu(const int32_t* front, const int32_t* stack, int32_t* ier) {
  // The first argument goes in front, and the second is the stack that takes it in.
  report(ier, [&] { prepend(TrajectoryStack{*front}, TrajectoryStack{*stack}); });
}

void nrhsrce(const int32_t* trajectory, const int32_t* groups, int32_t* position, int32_t* ier) {
  *position = 0;
  // The position stays 0 if the search fails.
  report(ier, [&] { *position = position_of_group_with(GroupStack{*groups}, Trajectory{*trajectory}); });
}
