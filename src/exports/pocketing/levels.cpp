// Stage 1: offsets, levels, islands and embedding groups, and the search for a depth.
#include "exports/door.hpp"
#include "exports/set_blocks.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/levels/chain.hpp"
#include "pocketing/levels/depth_search.hpp"
#include "pocketing/levels/double_offset.hpp"
#include "pocketing/levels/finish_contours.hpp"
#include "pocketing/levels/level.hpp"
#include "pocketing/levels/level_bridging.hpp"
#include "pocketing/levels/level_islands.hpp"
#include "pocketing/levels/stage_one.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

namespace {

// Reads two values, so the caller's array must hold at least two; their order is kept.
DoubleOffset double_offset(const double* distances) { return {distances[0], distances[1]}; }

/// The stack that an option holds locked, else 0.
int32_t published(IntOption option) {
  const auto* entry = options().find(option);
  return entry->state == OptionState::locked ? entry->value : 0;
}

}  // namespace

// ---- Levels ----

void nrhsenk(const int32_t* native_contours, int32_t* groups, int32_t* foci, int32_t* ier) {
  report(ier, [&] { build_levels(TrajectoryStack{*native_contours}); });
  // A refusal for wrong state gives 0 for both stacks without looking at the options. After all
  // other outcomes, failures included, whatever is locked is handed out, so stacks that were
  // locked before an error can still reach the caller.
  const bool refused_at_once = *ier == word(option_error::wrong_state);
  *groups = refused_at_once ? 0 : published(IntOption::groups);
  *foci = refused_at_once ? 0 : published(IntOption::foci);
}

void nrhsoff(const int32_t* pending, const int32_t* islands, const int32_t* group_position, const int32_t* /*unused*/,
             const int32_t* chain, int32_t* enclosing_position, int32_t* empty, int32_t* ier) {
  *empty = 0;
  report(ier, [&] {
    // A false result is an ordinary outcome and is told through `*empty`, not as an error. A
    // failure leaves `*empty` at 0, so `*ier` has to be read first.
    if (!offset_chain(PendingStack{*pending}, TrajectoryStack{*islands}, *group_position, TrajectoryStack{*chain},
                      *enclosing_position))
      *empty = 1;
  });
}

void nrhstex(const int32_t* contour, const int32_t* /*unused*/, const int32_t* islands, int32_t* first,
             const int32_t* results, int32_t* count, int32_t* step, int32_t* end, int32_t* stop, int32_t* ier) {
  // The five outputs are taken from this local after `report`. It is replaced only by a finished
  // level, so a failure yields the values of a default `LevelOutcome` and not a mixture.
  LevelOutcome level;
  report(ier, [&] {
    const LevelOutcome finished =
        make_level(Trajectory{*contour}, TrajectoryStack{*islands}, TrajectoryStack{*results});
    level = finished;
  });
  *first = level.first.number();
  *count = level.count;
  *step = answer_code(level.needs_smaller_step);
  *end = answer_code(level.ends_chain);
  *stop = answer_code(level.stops_chain);
}

void nrhsbec(const int32_t* contour, const int32_t* islands, int32_t* first, const int32_t* results, int32_t* count,
             int32_t* step, int32_t* ier) {
  const TrajectoryStack level{*results};
  bool bridged = false;
  // `bridged` stays false when the bridging fails, so `*step` is then true as well. Only `*ier`
  // tells a failure from a plain request for a smaller step.
  report(ier, [&] { bridged = bridge_results(Trajectory{*contour}, TrajectoryStack{*islands}, level); });
  *step = answer_code(!bridged);
  // The stack is read whether or not the bridging worked, because it may hold results either way.
  // This happens outside `report` so that trouble here cannot replace the outcome in `*ier`. The
  // count is stored first, so it is still given if there is no first entry to read.
  guarded([&] {
    *count = level.size();
    *first = level[1].number();
  });
}

void nrhswcs(const int32_t* results, const int32_t* terminal, int32_t* ier) {
  report(ier, [&] { mark_terminal_results(TrajectoryStack{*results}, TrajectoryStack{*terminal}); });
}

void nrhswrp(const int32_t* results, int32_t* kept, int32_t* ier) {
  // The stack changes owner before the work starts. `*kept` is zeroed in the same expression, so
  // the caller is not left with a handle to a stack it no longer owns, even when the attaching
  // fails.
  const Owned<TrajectoryStack> taken_over{TrajectoryStack{std::exchange(*kept, 0)}};
  report(ier, [&] { attach_subtrajectories(TrajectoryStack{*results}, taken_over); });
}

// ---- Offsets ----

void nrhsof1(const int32_t* trajectory, const double* offset, int32_t* count, const int32_t* results, int32_t* ier) {
  *count = 0;
  report(ier,
         [&] { *count = offset_cleaned(Trajectory{*trajectory}, double_offset(offset), TrajectoryStack{*results}); });
}

void nrhsof2(const int32_t* trajectory, const double* offset, int32_t* count, const int32_t* results, int32_t* ier) {
  *count = 0;
  report(ier,
         [&] { *count = offset_smoothed(Trajectory{*trajectory}, double_offset(offset), TrajectoryStack{*results}); });
}

void nrhsofm(const int32_t* mode, const double* distance, const double* tolerance, const int32_t* count,
             const int32_t* bounds, const int32_t* /*ityp*/, const double* tmat, const int32_t* icer,
             int32_t* out_count, int32_t* out_bounds, int32_t* out_ityp, double* out_tmat, int32_t* out_icer,
             int64_t* idx, int32_t* handles, int32_t* capacities, int32_t* ier) {
  constexpr int blocks = 4;
  *out_count = capacities[0] = capacities[1] = 0;
  // `borrow_set` below receives these same arrays, so they must describe an empty set first: index
  // 1 and handle 0 for each of the four blocks, with zero count and capacities. What the caller
  // had in them is not used.
  std::fill_n(idx, blocks, 1);
  std::fill_n(handles, blocks, 0);
  report(ier, [&] {
    // The borrowed set works on the caller's own variables, which is why no results are copied out
    // afterwards.
    auto result = borrow_set(out_count, out_bounds, out_ityp, out_tmat, out_icer, idx, handles, capacities);
    // Mode 0 passes false, and any other value, 2 or -1 alike, passes true.
    offset_and_combine(callers_set(*count, bounds, tmat, icer), *distance, *tolerance, result, *mode != 0);
  });
}

void nrhsoa(const int32_t* trajectory, const double* offset, const int32_t* islands, const int32_t* results,
            int32_t* flag, int32_t* ier) {
  // The answer is inverted on the way out: `*flag` is true when the offset does not meet the
  // islands. Since this starts as false, a failed call gives a true flag too.
  bool meets = false;
  report(ier, [&] {
    meets = offset_meets(Trajectory{*trajectory}, double_offset(offset), TrajectoryStack{*islands},
                         TrajectoryStack{*results});
  });
  *flag = answer_code(!meets);
}

// ---- Islands ----

void nrhsilo(const int32_t* mode, const int32_t* contour, const int32_t* islands, int32_t* last, const int32_t* results,
             int32_t* count, const int32_t* unions, int32_t* merged, int32_t* ier) {
  const TrajectoryStack level{*results};
  // Starts from the caller's own `last`, so a call refused for its mode hands that value back
  // unchanged with `*merged` false. The routine fills this by reference, so what it noted before
  // failing partway is still written out.
  IslandOutcome outcome{.last = Trajectory{*last}};
  report(ier, [&] {
    if (*mode != 2) fail(Error::bad_argument, "NRHSILO;");
    merge_level_islands(Trajectory{*contour}, TrajectoryStack{*islands}, level, TrajectoryStack{*unions}, outcome);
  });
  *last = outcome.last.number();
  *merged = answer_code(outcome.merged);
  // Read separately so that the true size of the stack is given even after an error, without
  // touching `*ier`.
  guarded([&] { *count = level.size(); });
}

void nrhsoil(const int32_t* islands, const int32_t* groups, const int32_t* finish, int32_t* ier) {
  report(ier, [&] { add_island_finishes(TrajectoryStack{*islands}, GroupStack{*groups}, TrajectoryStack{*finish}); });
}

void nrhsoir(const int32_t* mode, const int32_t* copies, const int32_t* groups, const int32_t* finish, int32_t* ier) {
  report(ier, [&] {
    place_island_copies(OuterCopy{*mode}, TrajectoryStack{*copies}, GroupStack{*groups}, TrajectoryStack{*finish});
  });
}

void nrhsoii(const int32_t* trajectory, const int32_t* groups, int32_t* ier) {
  report(ier, [&] { insert_into_groups(Trajectory{*trajectory}, GroupStack{*groups}); });
}

// ---- Groups ----

void nrhsens(const int32_t* mode, const int32_t* members, const int32_t* enclosing, const int32_t* groups,
             int32_t* ier) {
  enum : int32_t { chain = 1, single_by_position = 2, ordered = 4, single_by_handle = 5 };
  const GroupStack pile{*groups};
  report(ier, [&] {
    // The mode decides how the same integers are read. `members` is a stack for 1 and 4 but a
    // single trajectory for 2 and 5; `enclosing` is a position for 1 and 2 but a stack for 4 and
    // 5. So members 17 with enclosing 3 means trajectory 17 at position 3 in mode 2, and
    // trajectory 17 with stack 3 in mode 5. Mode 3 is refused.
    switch (*mode) {
      case chain: return add_chain_group(TrajectoryStack{*members}, *enclosing, pile);
      case single_by_position: return add_single_group(Trajectory{*members}, *enclosing, pile);
      case ordered: return add_ordered_group(TrajectoryStack{*members}, TrajectoryStack{*enclosing}, pile);
      case single_by_handle: return add_single_group(Trajectory{*members}, TrajectoryStack{*enclosing}, pile);
      default: fail(Error::bad_argument, "NRHSENS;");
    }
  });
}

void nrhseni(const int32_t* pending, const int32_t* groups, int32_t* ier) {
  report(ier, [&] { settle_grouped_contours(PendingStack{*pending}, GroupStack{*groups}); });
}

void nrhserp(const int32_t* members, const int32_t* focus, int32_t* found, int32_t* ier) {
  *found = answer_code(false);
  report(ier, [&] { *found = answer_code(group_ends_at(TrajectoryStack{*members}, Trajectory{*focus})); });
}

void nrhsepf(const int32_t* native_contours, const int32_t* /*unused*/, const int32_t* chain, const int32_t* finish,
             const int32_t* last_pass, int32_t* ier) {
  report(ier, [&] {
    // Here a false result does become an error, unlike in `nrhsoff`, because there is no output to
    // tell it by.
    if (!separate_side_finish(TrajectoryStack{*native_contours}, TrajectoryStack{*chain}, TrajectoryStack{*finish},
                              TrajectoryStack{*last_pass}))
      fail(Error::no_solution, "NRHSEPF;");
  });
}

void nrhsreh(const int32_t* count, const int32_t* pieces, const int32_t* side_finish, const int32_t* last_pass,
             int32_t* ier) {
  report(ier, [&] {
    // `pieces` is a plain array of `*count` entries, not the handle of a stack like the other two.
    add_last_pass_pieces(items(pieces, *count), TrajectoryStack{*side_finish}, TrajectoryStack{*last_pass});
  });
}

void nrhsrrp(const int32_t* contours, int32_t* kept, int32_t* ier) {
  *kept = 0;
  // The caller becomes the owner of the detached subtrajectories. They can go back through
  // `nrhswrp`, which takes ownership again and zeroes the handle.
  report(ier, [&] { *kept = detach_longest_subtrajectories(TrajectoryStack{*contours}).release().handle(); });
}

void nrhsafp(const int32_t* mode, const int32_t* groups, const int32_t* ordered, int32_t* ier) {
  report(ier, [&] { put_finish_groups_first(Progression{*mode}, GroupStack{*groups}, GroupStack{*ordered}); });
}

// ---- The search for a depth ----

void nrhskfr(const int32_t* start, const int32_t* islands, int32_t* reached, double* depth, int32_t* ier) {
  DepthFound found;
  // `found` is filled by reference, so anything recorded before a failure is still given to the
  // caller below.
  report(ier, [&] { find_narrow_depth(Trajectory{*start}, TrajectoryStack{*islands}, found); });
  *reached = found.reached.number();
  *depth = found.depth;
}

void nrhsmai(const int32_t* start, const int32_t* islands, int32_t* reached, double* depth, int32_t* status,
             const int32_t* work, int32_t* ier) {
  DepthFound found;
  // `work` is a stack that the caller supplies. As in `nrhskfr`, `found` is written out after
  // failures too, here with a status besides.
  report(ier, [&] { search_depth(Trajectory{*start}, TrajectoryStack{*islands}, TrajectoryStack{*work}, found); });
  *reached = found.reached.number();
  *depth = found.depth;
  *status = static_cast<int32_t>(found.status);
}

void nrhsmao(const int32_t* trajectory, const int32_t* /*unused*/, double* offset, int32_t* next_kind, int32_t* ier) {
  report(ier, [&] {
    // The rule is complete before `offset` is touched, so on failure both of its elements and
    // `*next_kind` keep their old values.
    const OffsetRule rule = search_step(Trajectory{*trajectory});
    offset[0] = rule.offset.first;
    offset[1] = rule.offset.second;
    *next_kind = static_cast<int32_t>(rule.next_kind);
  });
}

void nrhsarv(const int32_t* trajectory, int32_t* narrow, double* recovery_radius, int32_t* ier) {
  *narrow = answer_code(false);
  report(ier, [&] { *narrow = answer_code(is_narrow(Trajectory{*trajectory})); });
  // The radius is given whenever the test succeeded, whether the contour is narrow or not, and is
  // left alone otherwise. The qualified name is needed because the parameter hides the function of
  // the same name.
  if (*ier == 0) guarded([&] { *recovery_radius = pocketing::recovery_radius(); });
}
