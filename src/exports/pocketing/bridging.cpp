/*
 * Carries bridging and the search for residual zones between callers' raw arrays and the code that
 * does the work. nrkvaln bridges a level in one call and nrkrmvn finds its residual zones, and
 * both pass new contours out through a SetResult. nrkbcrd, nrkbcru and nrkbcru2 go step by step on
 * a working domain that lives in the caller's blocks between calls; mode 1 of nrkbcrd starts that
 * domain. nrkbcra joins a single zone to such a set from a given start point.
 */
#include "pocketing/bridging/bridging.hpp"

#include "exports/door.hpp"
#include "exports/pocketing/level_door.hpp"
#include "exports/set_blocks.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/bridging/residual_zones.hpp"
#include "pocketing/bridging/stored_join.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

namespace {

// Mode 1 makes a new working domain and drops what the arguments held; mode 2 goes on with the
// domain an earlier call left there.
enum DispatchMode : int32_t { start_working = 1, add_bridges = 2 };
// The choice of obstacles in nrkrmvn. Only by_tags reads the tags, one for each island, so the
// other two modes do not depend on them.
enum ObstacleMode : int32_t { by_tags = 1, from_the_domain = 2, every_island = 3 };

std::vector<SideView> obstacles_for(int32_t mode, const int32_t* tags, const LevelContours& level) {
  switch (mode) {
    case by_tags: return tagged_islands(items(tags, level.island_count()), level);
    case from_the_domain: return islands_from(0, level);
    case every_island: return islands_from(1, level);
    // No obstacle list exists for an unknown mode, so fail must not return. The search for zones
    // has not begun at this point, because the list is one of its arguments.
    default: fail(Error::bad_argument, "NRKRMVN  ");
  }
}

// Writes two sizes in a fixed order, contours first and elements second: two contours of 4 and 3
// elements give 2 and 7.
void store_sizes(ContourSetView contours, int32_t* caps) {
  caps[0] = contours.size();
  caps[1] = contours.element_count();
}

/// Gives the answer of `edit`. The capacities that the caller sees afterwards are the sizes of the working domain.
template <class Edit>
int32_t edit_working_domain(int32_t* nw, int32_t* bounds, int32_t* ityp, double* tmat, int32_t* icer, int64_t* idx,
                            int32_t* handles, int32_t* caps, Edit edit) {
  return edit_full_set(nw, bounds, ityp, tmat, icer, idx, handles, [&](GrowableContourSet& working) {
    // Runs on each way out of the lambda, also when edit throws, so caps matches the set even
    // after a half-finished edit. It has to be declared before edit is called; a guard placed
    // later would miss the throw.
    const ScopeExit write_back{[&] { store_sizes(working, caps); }};
    return answer_code(edit(working));
  });
}

}  // namespace

void nrkvaln(const double* pass_distance, const double* /*plane*/, const int32_t* offset_mode, const double* tolerance,
             const int32_t* islands, const int32_t* tags, const double* domain_offset, const double* radius,
             const int32_t* origin, int32_t* na, const int32_t* bounds_a, const double* tmat_a, const int32_t* icer_a,
             const int32_t* bounds_b, const double* tmat_b, const int32_t* icer_b, const int32_t* nc,
             const int32_t* bounds_c, const double* tmat_c, const int32_t* icer_c, int32_t* caps, int32_t* bridged,
             int32_t* nw, int32_t* bounds, double* tmat, int32_t* icer, int64_t* idx, int32_t* handles,
             double* proposed_distance, int32_t* ier) {
  SetResult result{nw, bounds, tmat, icer, idx, handles};
  // An empty view stores 0 and 0, so a failed call leaves no stale sizes. The proposed distance
  // gets a fallback in the same way: a tolerance of 0.01 and a radius of 5 give 5.01.
  store_sizes({}, caps);
  *bridged = answer_code(false);
  *proposed_distance = *tolerance + *radius;
  report(ier, [&] {
    const LevelContours level =
        callers_level(*na, bounds_a, tmat_a, icer_a, *islands, bounds_b, tmat_b, icer_b, *nc, bounds_c, tmat_c, icer_c);
    const BridgedLevel made = bridge_level({*pass_distance, *offset_mode, *tolerance, items(tags, *islands),
                                            *domain_offset, *radius, BridgeOrigin{*origin}, level});
    // The contours go out before the sizes and answers are stored. If handing them over throws,
    // the values set before report still stand.
    result.hand_over(made.contours);
    store_sizes(made.contours, caps);
    *bridged = answer_code(made.bridged);
    *proposed_distance = made.proposed_distance;
    // The count of set a is also an output: with residual zones a count of 3 comes back as 1,
    // otherwise it keeps its value. This has to come last, since the level was built from the
    // count as given.
    if (made.had_residual_zones) *na = 1;
  });
}

void nrkbcrd(const int32_t* mode, const int32_t* origin, const double* tolerance, const double* /*pass_distance*/,
             const double* radius, const int32_t* na, const int32_t* bounds_a, const double* tmat_a,
             const int32_t* icer_a, const int32_t* nc, const int32_t* bounds_c, const double* tmat_c,
             const int32_t* icer_c, const int32_t* islands, const int32_t* bounds_b, const double* tmat_b,
             const int32_t* icer_b, const int32_t* nr, const int32_t* bounds_r, const double* tmat_r,
             const int32_t* icer_r, int32_t* first, int32_t* nw, int32_t* bounds, int32_t* ityp, double* tmat,
             int32_t* icer, int64_t* idx, int32_t* handles, int32_t* caps, int32_t* bridged, int32_t* ier) {
  *bridged = answer_code(false);
  report(ier, [&] {
    const BridgeSite site{BridgeOrigin{*origin}, *tolerance, *radius,
                          callers_level(*na, bounds_a, tmat_a, icer_a, *islands, bounds_b, tmat_b, icer_b, *nc,
                                        bounds_c, tmat_c, icer_c)};
    // Checked ahead of the reset below, so a refused mode leaves the caller's working domain as it
    // was.
    if (*mode != start_working && *mode != add_bridges) fail(Error::bad_argument, "NRKBRCD;");
    if (*mode == start_working) {
      constexpr int block_count = 4;
      *first = 1;
      *nw = 0;
      // Index 1 with handle 0 describes four blocks with no loaned memory yet. Handles from an
      // earlier domain are overwritten and not released here, so the caller must have released
      // them before starting again.
      std::fill_n(idx, block_count, 1);
      std::fill_n(handles, block_count, 0);
    }
    *bridged = edit_working_domain(nw, bounds, ityp, tmat, icer, idx, handles, caps, [&](GrowableContourSet& working) {
      // The zones in set r are read only in this mode; a call that starts the domain never touches
      // them.
      if (*mode == add_bridges) return bridge_zones(callers_set(*nr, bounds_r, tmat_r, icer_r), site, working);
      start_working_domain(site.origin, site.level, working);
      // The edit has to give an answer, and a domain that was started without a throw counts as
      // true.
      return true;
    });
  });
}

void nrkrmvn(const int32_t* mode, const double* domain_offset, const double* radius, const double* /*plane*/,
             const int32_t* offset_mode, const double* tolerance, const int32_t* islands, const int32_t* tags,
             const int32_t* bounds_a, const double* tmat_a, const int32_t* icer_a, const int32_t* bounds_b,
             const double* tmat_b, const int32_t* icer_b, const int32_t* nc, const int32_t* bounds_c,
             const double* tmat_c, const int32_t* icer_c, int32_t* nr, int32_t* bounds, double* tmat, int32_t* icer,
             int64_t* idx, int32_t* handles, int32_t* none_left, int32_t* ier) {
  SetResult result{nr, bounds, tmat, icer, idx, handles};
  *none_left = answer_code(true);
  report(ier, [&] {
    // There is no count argument for set a: it is taken as exactly one contour.
    const LevelContours level =
        callers_level(1, bounds_a, tmat_a, icer_a, *islands, bounds_b, tmat_b, icer_b, *nc, bounds_c, tmat_c, icer_c);
    const ResidualZones zones = find_residual_zones(
        {*domain_offset, *radius, *offset_mode, *tolerance, level, obstacles_for(*mode, tags, level)});
    *none_left = answer_code(!zones.remain);
    // By now none_left is already set, so it tells the result of the search even if handing over
    // the contours fails.
    result.hand_over(zones.contours);
    // The outcome goes back through report, so zones can be handed over and a code still be
    // signalled without a throw.
    return zones.outcome;
  });
}

void nrkbcru(const int32_t* origin, const double* tolerance, const double* /*pass_distance*/, const double* radius,
             const int32_t* na, const int32_t* bounds_a, const double* tmat_a, const int32_t* icer_a, const int32_t* nc,
             const int32_t* bounds_c, const double* tmat_c, const int32_t* icer_c, const int32_t* islands,
             const int32_t* bounds_b, const double* tmat_b, const int32_t* icer_b, const int32_t* nr,
             const double* tmat_r, const int32_t* icer_r, const int32_t* /*first*/, int32_t* nw, int32_t* bounds,
             int32_t* ityp, double* tmat, int32_t* icer, int64_t* idx, int32_t* handles, int32_t* caps,
             int32_t* bridged, int32_t* ier) {
  *bridged = answer_code(false);
  report(ier, [&] {
    const BridgeSite site{BridgeOrigin{*origin}, *tolerance, *radius,
                          callers_level(*na, bounds_a, tmat_a, icer_a, *islands, bounds_b, tmat_b, icer_b, *nc,
                                        bounds_c, tmat_c, icer_c)};
    *bridged = edit_working_domain(nw, bounds, ityp, tmat, icer, idx, handles, caps, [&](GrowableContourSet& working) {
      // A single zone comes as a plain element table, so it has no bounds; nrkbcrd in mode 2 takes
      // a whole set of zones.
      return bridge_zone({*nr, tmat_r, icer_r}, site, working);
    });
  });
}

void nrkbcru2(const int32_t* origin, const double* tolerance, const double* /*pass_distance*/, const double* radius,
              const int32_t* na, const int32_t* bounds_a, const double* tmat_a, const int32_t* icer_a,
              const int32_t* nc, const int32_t* bounds_c, const double* tmat_c, const int32_t* icer_c,
              const int32_t* islands, const int32_t* bounds_b, const double* tmat_b, const int32_t* icer_b,
              const int32_t* nr, const double* tmat_r, const int32_t* icer_r, const int32_t* /*first*/, int32_t* nw,
              int32_t* bounds, int32_t* ityp, double* tmat, int32_t* icer, int64_t* idx, int32_t* handles,
              int32_t* caps, int32_t* bridged, const int32_t* ne, const int32_t* bounds_e, const double* tmat_e,
              const int32_t* icer_e, int32_t* ier) {
  *bridged = answer_code(false);
  report(ier, [&] {
    // Differs from nrkbcru in the last member of the site, set e, which nrkbcru leaves at its
    // default.
    const BridgeSite site{
        BridgeOrigin{*origin}, *tolerance, *radius,
        callers_level(*na, bounds_a, tmat_a, icer_a, *islands, bounds_b, tmat_b, icer_b, *nc, bounds_c, tmat_c, icer_c),
        callers_set(*ne, bounds_e, tmat_e, icer_e)};
    *bridged = edit_working_domain(nw, bounds, ityp, tmat, icer, idx, handles, caps, [&](GrowableContourSet& working) {
      return bridge_zone({*nr, tmat_r, icer_r}, site, working);
    });
  });
}

void nrkbcra(const double* start, const int32_t* nr, const double* tmat_r, const int32_t* icer_r, int32_t* nw,
             int32_t* bounds, int32_t* ityp, double* tmat, int32_t* icer, int64_t* idx, int32_t* handles, int32_t* caps,
             int32_t* joined, const int32_t* rounding, int32_t* ier) {
  *joined = answer_code(false);
  report(ier, [&] {
    // Here caps goes into the borrowed set and must be right on entry. The entries built on
    // edit_working_domain do not read it and only store the sizes at the end.
    GrowableContourSet working = borrow_set(nw, bounds, ityp, tmat, icer, idx, handles, caps);
    // Only 0 keeps the corners sharp; 1, 2 or -1 all round them.
    const ZoneCorners corners = *rounding == 0 ? ZoneCorners::sharp : ZoneCorners::rounded;
    *joined = answer_code(join_through_table(point(start), {*nr, tmat_r, icer_r}, corners, working));
  });
}
