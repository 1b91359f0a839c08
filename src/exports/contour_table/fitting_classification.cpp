/*
 * Classifies the bend on either side of a point, gives its curvature and centre, and estimates
 * tangents. The routines for single points work on BorrowedFlank objects, whose destructors write
 * the caller's variables, while nrtkci takes a whole string through with_columns. In both cases
 * the writing also happens when the work fails, so what was found up to then reaches the caller.
 */
#include "contour_table/fitting/classification.hpp"
#include "exports/contour_table/fitting_door.hpp"
#include "qor/contour_table.h"

using namespace qor;
using namespace qor::contour_table;
using namespace qor::door;

namespace {

/// Mode 1 asks for centres, and mode 0 does not. Any other fails in the name of the routine.
bool wants_centre(const int32_t* mode, std::string_view routine) {
  if (*mode != 0 && *mode != 1) fail(fit_error::bad_mode, routine);
  return *mode == 1;
}

/// A caller's variables for one side of a point, written when this object goes unless that side is left alone.
class BorrowedFlank : public Flank {
 public:
  // The kind starts from the caller's variable and the other results from the defaults of Flank.
  // Work that sets nothing therefore returns the kind unchanged but overwrites curvature and
  // centre.
  BorrowedFlank(bool with_centre, int32_t* callers_kind, double* callers_curvature, double* callers_centre,
                bool left_alone = false)
      : Flank{PointKind{*callers_kind}},
        left_alone_{left_alone},
        with_centre_{with_centre},
        kind_{callers_kind},
        curvature_{callers_curvature},
        centre_{callers_centre} {}
  // Copying is ruled out because each copy would write the caller's variables again when it goes.
  BorrowedFlank(const BorrowedFlank&) = delete;
  BorrowedFlank& operator=(const BorrowedFlank&) = delete;
  ~BorrowedFlank() {
    if (left_alone_) return;
    *kind_ = static_cast<int32_t>(kind);
    *curvature_ = curvature;
    // The centre is written in mode 0 as well, as a default Point, so the pointer has to be valid
    // in both modes.
    store(with_centre_ ? centre : Point{}, centre_);
  }

 private:
  bool left_alone_;
  bool with_centre_;
  int32_t* kind_;
  double* curvature_;
  double* centre_;
};

}  // namespace

void nrtkci(const int32_t* m, const double* xy, const int32_t* tangent_codes, const float* angles,
            const double* curvature_limit, int32_t* kinds_before, int32_t* kinds_after, double* curvatures_before,
            double* curvatures_after, int32_t* ier) {
  report(ier, [&] {
    const auto work = [&](PointString& string) { classify_points(string, *curvature_limit); };
    // Codes and angles are const and serve as input only. The four other columns are read before
    // the work as well as written after it, so they need readable values for m points on entry.
    return with_columns(point_string(m, xy), work, column(&PointMarks::code, tangent_codes),
                        column(&PointMarks::angles, angles), column(&PointMarks::before, kinds_before),
                        column(&PointMarks::after, kinds_after),
                        column(&PointMarks::curvature_before, curvatures_before),
                        column(&PointMarks::curvature_after, curvatures_after));
  });
}

void nrtkcu(const int32_t* mode, const double* previous, const double* p, const double* next,
            const int32_t* tangent_code, const double* tangent_before, const double* tangent_after,
            const double* curvature_limit, int32_t* kind_before, int32_t* kind_after, double* curvature_before,
            double* curvature_after, double* centre_before, double* centre_after, int32_t* ier) {
  report(ier, [&] {
    const bool with_centre = wants_centre(mode, "NRTKCU  ");
    const TangentCode code{*tangent_code};
    // A tangent on one side only leaves the other side's variables as they were.
    const bool only_after = code == TangentCode::after;
    const bool only_before = code == TangentCode::before;
    // A code outside the four known ones leaves both sides alone, yet classify_point is still
    // called with it.
    const bool neither = code != TangentCode::none && code != TangentCode::both && !only_after && !only_before;
    // The flags cross over: a tangent only after the point protects the variables before it, and
    // the other way round. Both objects have to exist before classify_point and write when the
    // lambda ends.
    BorrowedFlank before{with_centre, kind_before, curvature_before, centre_before, only_after || neither};
    BorrowedFlank after{with_centre, kind_after, curvature_after, centre_after, only_before || neither};
    const Neighbourhood around{point(previous),     point(p), point(next), code, point(tangent_before),
                               point(tangent_after)};
    // Asking for centres also makes a turn back an error, while mode 0 tolerates it.
    classify_point(around, *curvature_limit, with_centre ? TurnBack::refused : TurnBack::tolerated, before, after);
  });
}

void nrtkcs(const int32_t* mode, const double* a, const double* b, const double* c, const double* curvature_limit,
            int32_t* kind, double* curvature, double* centre, int32_t* ier) {
  report(ier, [&] {
    // The mode is checked while the arguments are formed, so a bad one fails before the flank
    // exists and the caller's variables stay untouched.
    BorrowedFlank flank{wants_centre(mode, "NRTKCS  "), kind, curvature, centre};
    // The word from note_bend is returned to report, so a failure can arrive as a value and not
    // just as an exception. The flank is written after that word is formed.
    return note_bend(bend_through(point(a), point(b), point(c), *curvature_limit), flank);
  });
}

void nrtkct(const int32_t* mode, const double* p, const double* tangent, const double* q, const double* curvature_limit,
            int32_t* kind, double* curvature, double* centre, int32_t* ier) {
  report(ier, [&] {
    // As in nrtkcs, a bad mode writes nothing, while a later failure still writes kind, curvature
    // and centre.
    BorrowedFlank flank{wants_centre(mode, "NRTKCT  "), kind, curvature, centre};
    note_bend_along({point(p), point(tangent)}, point(q), *curvature_limit, flank);
  });
}

void nrtkti(const int32_t* m, const double* xy, const int32_t* number, const int32_t* reach, double* tangent,
            int32_t* ier) {
  // The tangent is stored only once the estimate has succeeded, so a failure there leaves the
  // caller's tangent as it was.
  report(ier, [&] { store(estimated_tangent({*m, xy}, *number, *reach), tangent); });
}
