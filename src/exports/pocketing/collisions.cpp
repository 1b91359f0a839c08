// Links against the boundary and the islands.
#include "pocketing/links/collisions.hpp"
#include "exports/door.hpp"
#include "exports/pocketing/plane.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/links/bypass.hpp"
#include "pocketing/links/merge.hpp"
#include "pocketing/links/verification.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

namespace {

// Shared by nrhsvti and nrhsvtc, which differ only in the search they pass as find. If the search
// throws, obstacle stays default-built, and both result and hit are taken from that.
void report_hit(Trajectory (&find)(Trajectory), int32_t link, int32_t* result, int32_t* hit, int32_t* ier) {
  Trajectory obstacle;
  report(ier, [&] { obstacle = find(Trajectory{link}); });
  *result = answer_code(static_cast<bool>(obstacle));
  *hit = obstacle.number();
}

std::vector<IntersectionRecord> records_of(int count, const double* reals) {
  std::vector<IntersectionRecord> records;
  // Each record takes four reals: two for the point, then two single values. A count of 2 reads 8
  // reals, with the second record starting at the fifth; a count of 0 gives an empty list.
  for (int i = 0; i < count; ++i, reals += 4) records.push_back({point(reals), reals[2], reals[3]});
  return records;
}

}  // namespace

void nrhsvtr(const int32_t* kind, const int32_t* link, const int32_t* results, int32_t* ier) {
  report(ier, [&] {
    Link given;
    {
      // This entry covers only the check and the reading of the link. It ends with the inner
      // block, so it is gone before verify_link runs.
      const TrailEntry trail{"NRHSVTR;"};
      check_link_kind(TrajectoryKind{*kind});
      given = read_link(LinkStack{*link});
    }
    verify_link(TrajectoryKind{*kind}, given, ResultStack{*results});
  });
}

void nrhsvtl(const int32_t* link, int32_t* result, int32_t* ier) {
  *result = answer_code(false);
  // After an error the preset false still stands, so ier must be read before the answer is taken
  // to mean that no test is needed.
  report(ier, [&] { *result = answer_code(needs_collision_test(read_link(LinkStack{*link}))); });
}

void nrhsvtu(const int32_t* mode, const int32_t* trajectory, const int32_t* contour, int32_t* result, int32_t* ier) {
  *result = answer_code(false);
  report(ier,
         [&] { *result = answer_code(collides(Trajectory{*trajectory}, Trajectory{*contour}, CollisionRule{*mode})); });
}

void nrhsvti(const int32_t* trajectory, int32_t* result, int32_t* hit, int32_t* ier) {
  report_hit(first_collision, *trajectory, result, hit, ier);
}

void nrhsvtc(const int32_t* trajectory, int32_t* result, int32_t* hit, int32_t* ier) {
  report_hit(first_strict_collision, *trajectory, result, hit, ier);
}

void nrhsvtb(const int32_t* trajectory, const int32_t* obstacle, int32_t* detour, int32_t* ier) {
  *detour = 0;
  report(ier, [&] { *detour = bypass(Trajectory{*trajectory}, Trajectory{*obstacle}).number(); });
}

void nrhsvtp(const int32_t* which, const int32_t* trajectory, const int32_t* side, const int32_t* contour,
             const int32_t* count, const double* crossings, const double* start, const double* end, int32_t* result,
             int32_t* ier) {
  *result = answer_code(false);
  report(ier, [&] {
    // Only the chosen end is read. The start comes as a bare point and is completed with a 1,
    // while the end brings all the reals of its record.
    const PointRecord tip = End{*which} == End::start ? PointRecord{point(start), 1} : PointRecord::from_reals(end);
    *result = answer_code(is_end_forbidden(Trajectory{*trajectory}, End{*which}, tip, Trajectory{*contour},
                                           Forbidden{*side}, records_of(*count, crossings)));
  });
}

void nrhskfe(const int32_t* mode, const int32_t* plane, const int32_t* open, int32_t* closed, int32_t* ier) {
  *closed = 0;
  report(ier, [&] {
    check_plane(plane, "NRHSKFE;");
    // Mode 1 is the only one accepted, and it is checked before any closing is done, so closed is
    // still 0 when another mode is refused.
    if (*mode != 1) fail(Error::bad_argument, "NRHSKFE;");
    *closed = close_far_away(Trajectory{*open}).number();
  });
}

void nrhsfu1(const int32_t* trajectory, const double* distance, const int32_t* list, int32_t* count, int32_t* merged,
             int32_t* ier) {
  *merged = answer_code(false);
  report(ier, [&] {
    // The size is stored both before and after the merge. The first store gives count a valid
    // value if merge_into throws; the second takes in what the merge changed.
    const FocusStack entries{*list};
    *count = entries.size();
    *merged = answer_code(merge_into(entries, Trajectory{*trajectory}, *distance));
    *count = entries.size();
  });
}
