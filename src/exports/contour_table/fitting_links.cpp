/*
 * Exported entries that link short fitted elements of a contour side to their neighbours. nrtliq
 * and nrtlip do this in one call, on a table lent by the caller and with a score as result. The
 * other entries expose the single steps: nrtlin lays out the plan of a side as six parallel
 * columns, later entries rebuild a LinkPlan from the columns they need, and nrtrmf carries the
 * finished plan out into a side table. Between calls the plan lives in the caller's arrays, so
 * these must stay matched element by element.
 */
#include "contour_table/fitting/link_candidates.hpp"
#include "contour_table/fitting/linking.hpp"
#include "exports/contour_table/fitting_door.hpp"
#include "qor/contour_table.h"

using namespace qor;
using namespace qor::contour_table;
using namespace qor::door;

namespace {

// One block for each column that nrtlin fills. The same number sets up and releases the blocks, so
// a column added there needs this raised too.
constexpr int plan_blocks = 6;

// Element numbers start at 1, so 0 stands for "none" and the found flag follows from the number
// alone. Both words are written together and cannot disagree.
void store_found(int element, int32_t* found, int32_t* number) {
  *found = element != 0 ? 1 : 0;
  *number = element;
}

/// How many pieces the plan refers to. Fails with 256 for more than any block can hold.
int pieces_used(const LinkPlan& plan) {
  // Summed in 64 bits because start and count come from the caller's arrays and could overflow 32
  // bits when added. An element with start 5 and count 3 uses pieces 5 to 7, which gives 7.
  int64_t last = 0;
  // Elements are numbered from 1, and a piece_start of 0 marks an element that refers to no
  // pieces, whose count is then ignored.
  for (int i = 1; i <= plan.size(); ++i) {
    if (plan[i].piece_start != 0) last = std::max(last, int64_t{plan[i].piece_start} + plan[i].piece_count - 1);
  }
  // Tested before the cast below, which could otherwise cut a large value down to a plausible
  // small one.
  if (last > door::most_elements) fail(Error::bad_argument);
  return static_cast<int>(last);
}

}  // namespace

// Links through link_short_runs. The score is preset, so a call that fails still hands back
// nothing_gained.
void nrtliq(const void* /*unused1*/, const int32_t* m, const double* xy, const double* deviation,
            const double* tolerances, const void* /*unused2*/, const void* /*unused3*/, const void* /*unused4*/,
            const void* /*unused5*/, const void* /*unused6*/, const void* /*unused7*/, const void* /*unused8*/,
            int32_t* n, double* tmat, int32_t* icer, int32_t* types, int32_t* numbers, int64_t* idx, int32_t* handles,
            int32_t* capacity, double* score, int32_t* ier) {
  *score = nothing_gained;
  // The helper takes `numbers` last, after `capacity`, unlike the parameter list above. Several of
  // these pointers share the type int32_t*, so a swap would compile.
  FittedSideTable side = borrow_side(n, tmat, icer, types, idx, handles, capacity, numbers);
  report(ier, [&] { *score = link_short_runs(side, fit_target(m, xy, deviation, tolerances)); });
}

// Takes the same arguments as nrtliq and differs only in the strategy, link_stretches.
void nrtlip(const void* /*unused1*/, const int32_t* m, const double* xy, const double* deviation,
            const double* tolerances, const void* /*unused2*/, const void* /*unused3*/, const void* /*unused4*/,
            const void* /*unused5*/, const void* /*unused6*/, const void* /*unused7*/, const void* /*unused8*/,
            int32_t* n, double* tmat, int32_t* icer, int32_t* types, int32_t* numbers, int64_t* idx, int32_t* handles,
            int32_t* capacity, double* score, int32_t* ier) {
  *score = nothing_gained;
  FittedSideTable side = borrow_side(n, tmat, icer, types, idx, handles, capacity, numbers);
  report(ier, [&] { *score = link_stretches(side, fit_target(m, xy, deviation, tolerances)); });
}

// Plans the side without changing it: tmat and icer are only read, and the plan goes out in six
// blocks with one entry per element.
void nrtlin(const int32_t* n, const double* tmat, const int32_t* icer, double* lengths, int32_t* flags,
            int32_t* piece_counts, int32_t* piece_starts, double* kept_ranges, int32_t* cut_states, int64_t* idx,
            int32_t* handles, int32_t* count, int32_t* ier) {
  // Done before anything can fail, so that the release at the end meets handles which this call
  // has set up.
  start_blocks(plan_blocks, idx, handles);
  *count = 0;
  report(ier, [&] {
    const TrailEntry trail{"NRTLIN  "};
    const LinkPlan plan{SideView{*n, tmat, icer}};
    // The fills below name no block, so their order alone decides which column lands in which idx
    // and handles entry. It has to agree with what the caller expects.
    BlockSequence blocks{idx, handles, plan.size()};
    blocks.fill(lengths, plan, &ElementPlan::length);
    blocks.fill(flags, plan, &ElementPlan::flag);
    blocks.fill(piece_counts, plan, &ElementPlan::piece_count);
    blocks.fill(piece_starts, plan, &ElementPlan::piece_start);
    blocks.fill(kept_ranges, plan, &ElementPlan::kept);
    blocks.fill(cut_states, plan, &ElementPlan::cut);
    *count = plan.size();
  });
  // A failure may come after some of the columns have been filled, so all six blocks are given
  // back together. The count is still 0 then, since it is set after the last fill.
  if (*ier != 0) release_blocks(plan_blocks, handles);
}

// Settles the elements that are long enough to stand and reports through any_short what
// settle_long_elements returns.
void nrtrec(const int32_t* n, const int32_t* m, const int32_t* numbers, const double* lengths, const double* deviation,
            const double* tolerances, int32_t* flags, int32_t* any_short, int32_t* ier) {
  *any_short = 0;
  report(ier, [&] {
    // The pattern of the step entries: a blank plan of n elements is made, with_columns ties the
    // listed members to the caller's arrays, and `work` runs on the result. Members without a
    // column hold no caller data, so `work` must not depend on them.
    const auto work = [&](LinkPlan& plan) {
      // No points are passed, because this step judges by lengths and tolerances and the caller
      // has no xy to give.
      const FitTarget target = fit_target(m, nullptr, deviation, tolerances);
      *any_short = settle_long_elements(plan, {numbers, numbers + plan.size()}, target) ? 1 : 0;
    };
    return with_columns(LinkPlan{*n}, work, column(&ElementPlan::length, lengths), column(&ElementPlan::flag, flags));
  });
}

void nrtrsp(const int32_t* n, const int32_t* flags, int32_t* found, int32_t* element, int32_t* ier) {
  // Stored first, so an empty side or a failure leaves "none found" behind.
  store_found(0, found, element);
  report(ier, [&] {
    // An empty side is reported as a returned code. Both returns of this lambda must have the same
    // type, so with_columns has to yield the type of this constant.
    if (*n < 1) return link_error::no_elements;
    const auto work = [&](LinkPlan& plan) { store_found(first_pending(plan), found, element); };
    return with_columns(LinkPlan{*n}, work, column(&ElementPlan::flag, flags));
  });
}

void nrtrsd(const int32_t* n, const double* lengths, const int32_t* flags, int32_t* found, int32_t* element,
            int32_t* ier) {
  report(ier, [&] {
    const auto work = [&](LinkPlan& plan) {
      // The whole list is computed, but just its front goes out. The caller asks again after
      // changing the flags, and an empty list becomes element 0.
      const std::vector<int> pending = pending_by_length(plan);
      store_found(pending.empty() ? 0 : pending.front(), found, element);
    };
    return with_columns(LinkPlan{*n}, work, column(&ElementPlan::length, lengths), column(&ElementPlan::flag, flags));
  });
}

void nrtreb(const int32_t* n, const int32_t* element, const int32_t* flags, const void* /*unused*/,
            const int32_t* cut_states, double* range, int32_t* ok, int32_t* ier) {
  *ok = 0;
  report(ier, [&] {
    const auto work = [&](LinkPlan& plan) {
      // The range is written only when long neighbours exist. Otherwise ok stays 0 and the
      // caller's range keeps its old contents.
      if (const auto neighbours = long_neighbours(plan, *element)) {
        range[0] = between_middles(*neighbours).from;
        range[1] = between_middles(*neighbours).to;
        *ok = 1;
      }
    };
    return with_columns(LinkPlan{*n}, work, column(&ElementPlan::flag, flags), column(&ElementPlan::cut, cut_states));
  });
}

// The parameter most_elements is the caller's limit for this stretch and hides
// door::most_elements, which pieces_used relies on.
void nrtlsc(const int32_t* n, const int32_t* anchor, const double* length_limit, const int32_t* most_elements,
            const double* lengths, int32_t* stop, int32_t* ier) {
  report(ier, [&] {
    const auto work = [&](LinkPlan& plan) {
      *stop = element_after_stretch(plan, *anchor, *length_limit, *most_elements);
    };
    return with_columns(LinkPlan{*n}, work, column(&ElementPlan::length, lengths));
  });
}

void nrtrsc(const int32_t* n, const int32_t* anchor, const int32_t* last, const void* /*unused*/, const int32_t* types,
            const int32_t* cut_states, int32_t* ok, int32_t* stop, int32_t* ier) {
  *ok = 0;
  report(ier, [&] {
    const auto work = [&](LinkPlan& plan) {
      // The types go in as a plain array beside the plan, since they are not one of its columns.
      // The stop is stored even when the stretch is not worthwhile, so the caller can go on from
      // there.
      const Stretch stretch = free_stretch(plan, types, *anchor, *last);
      *ok = stretch.worthwhile ? 1 : 0;
      *stop = stretch.stop;
    };
    return with_columns(LinkPlan{*n}, work, column(&ElementPlan::cut, cut_states));
  });
}

void nrtlsm(const double* range, const int32_t* n, const double* tmat, const int32_t* icer, const int32_t* numbers,
            const int32_t* m, const double* xy, const double* deviation, const double* tolerances, double* w,
            int32_t* count, double* new_tmat, int32_t* new_icer, int32_t* new_numbers, int32_t* ok, int32_t* ier) {
  // The range is copied first, so w is filled even when no transition is found. nrtrmp takes its
  // range from such a w.
  w[0] = range[0];
  w[1] = range[1];
  *count = *ok = 0;
  report(ier, [&] {
    const FitTarget target = fit_target(m, xy, deviation, tolerances);
    // The null pointer fills the place of the types, so that `numbers` lands in the fifth member.
    // When nothing is found, count and ok stay 0 and the new_ arrays are not written.
    if (const auto found = transition_over({*n, tmat, icer, nullptr, numbers}, {w[0], w[1]}, target)) {
      store_transition(*found, count, new_tmat, new_icer, new_numbers, ok);
    }
  });
}

// Puts the elements found for range w into the plan and collects them in the piece table, which
// may grow. pieces_n counts the pieces, while n counts the elements of the plan.
void nrtrmp(const int32_t* n, const double* w, const int32_t* count, const double* new_tmat, const int32_t* new_icer,
            const int32_t* new_types, const int32_t* new_numbers, int32_t* piece_counts, int32_t* piece_starts,
            double* kept_ranges, int32_t* cut_states, int32_t* pieces_n, double* tmat, int32_t* icer, int32_t* types,
            int32_t* numbers, int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier) {
  FittedSideTable pieces = borrow_side(pieces_n, tmat, icer, types, idx, handles, capacity, numbers);
  report(ier, [&] {
    const auto work = [&](LinkPlan& plan) {
      plan.replace({w[0], w[1]}, {*count, new_tmat, new_icer, new_types, new_numbers}, pieces);
    };
    return with_columns(LinkPlan{*n}, work, column(&ElementPlan::piece_count, piece_counts),
                        column(&ElementPlan::piece_start, piece_starts), column(&ElementPlan::kept, kept_ranges),
                        column(&ElementPlan::cut, cut_states));
  });
}

void nrtrmf(const int32_t* piece_counts, const int32_t* piece_starts, const double* kept_ranges,
            const int32_t* cut_states, const void* /*unused*/, const double* piece_tmat, const int32_t* piece_icer,
            const int32_t* piece_types, const int32_t* piece_numbers, int32_t* n, double* tmat, int32_t* icer,
            int32_t* types, int32_t* numbers, int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* missing,
            int32_t* ier) {
  *missing = 0;
  // n has two roles: it is the count of the side being rewritten and, on entry, the number of plan
  // elements. LinkPlan{*n} is built before `work` runs, so the plan keeps the old count while the
  // side changes.
  FittedSideTable side = borrow_side(n, tmat, icer, types, idx, handles, capacity, numbers);
  report(ier, [&] {
    const auto work = [&](LinkPlan& plan) {
      // The caller passes no piece count, so it is derived from the highest piece that the plan
      // mentions.
      const SideView pieces{pieces_used(plan), piece_tmat, piece_icer, piece_types, piece_numbers};
      *missing = plan.carry_out(pieces, side) ? 1 : 0;
    };
    return with_columns(LinkPlan{*n}, work, column(&ElementPlan::piece_count, piece_counts),
                        column(&ElementPlan::piece_start, piece_starts), column(&ElementPlan::kept, kept_ranges),
                        column(&ElementPlan::cut, cut_states));
  });
}

void nrtlik(const int32_t* m, const double* xy, const double* deviation, const double* tolerances, const int32_t* n,
            const double* tmat, const int32_t* icer, int32_t* numbers, int32_t* ier) {
  report(ier, [&] {
    // Works on a copy, because tmat and icer are read-only here. `numbers` is input and output: it
    // is read into the copy and written back after the numbering has succeeded, so an error there
    // leaves it as it was.
    FittedSideTable side = FittedSideTable::with_fourth_column();
    side.append({*n, tmat, icer, nullptr, numbers});
    number_cut_elements(side, fit_target(m, xy, deviation, tolerances));
    std::transform(side.begin(), side.end(), numbers, start_number);
  });
}
