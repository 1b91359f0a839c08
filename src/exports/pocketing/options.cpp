// The option table, run control, the values derived from the options, and the imposed start points.
#include "exports/door.hpp"
#include "pocketing/dumps/option_dump.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/options/run_control.hpp"
#include "pocketing/options/start_points.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

namespace {

/// A caller gets the value even of an unset option.
template <class Option, class Value>
void read_option(Option option, Value* value, int32_t* ier) {
  // If find yields no entry, value stays as the caller left it, and the require call that follows
  // decides what goes into ier.
  if (const auto* entry = options().find(option)) *value = entry->value;
  report(ier, [&] { options().require(option); });
}

}  // namespace

// ---- Run control ----

void nrhcia(int32_t* created, int32_t* ier) {
  // Starting from true means that created comes out as 1 unless set_up_table clears the flag, also
  // when that call fails before touching it.
  bool is_new = true;
  report(ier, [&] { set_up_table(is_new); });
  *created = is_new ? 1 : 0;
}

void nrhsqit(int32_t* ier) { report(ier, start_new_run); }

void nrhsemp(int32_t* ier) { report(ier, clean_up_run); }

void nrhsend(int32_t* ier) { report(ier, release_run_stacks); }

void nrhnet(int32_t* ier) { report(ier, retype_spent_rows); }

// There is no ier here, so the call is not wrapped in report. The scale goes into the shared
// tolerances() object, not into the option table.
void nrhtoli(const double* scale) { tolerances().set_scale(*scale); }

// ---- The option table ----

void nrhsini(int32_t* ier) {
  report(ier, [] { options().reset(); });
}

// The wrapper type, not the number, selects the overloads of find and require. The same number
// passed to nrhrrhs asks for a RealOption, so a caller must know which kind an option is.
void nrhrihs(const int32_t* option, int32_t* value, int32_t* ier) { read_option(IntOption{*option}, value, ier); }

void nrhrrhs(const int32_t* option, double* value, int32_t* ier) { read_option(RealOption{*option}, value, ier); }

void nrhwihs(const int32_t* option, const int32_t* value, int32_t* ier) {
  report(ier, [&] { options().set(IntOption{*option}, *value); });
}

void nrhwrhs(const int32_t* option, const double* value, int32_t* ier) {
  report(ier, [&] { options().set(RealOption{*option}, *value); });
}

// Like nrhuihs below, this wraps the number in IntOption, so neither routine can reach a real
// option.
void nrhpihs(const int32_t* option, int32_t* ier) {
  report(ier, [&] { options().lock(IntOption{*option}); });
}

void nrhuihs(const int32_t* option, int32_t* ier) {
  report(ier, [&] { options().unlock(IntOption{*option}); });
}

void nrhdum(int32_t* ier) { report(ier, print_options); }

void nrhdumi(const int32_t* option, int32_t* ier) {
  report(ier, [&] { print_option(IntOption{*option}); });
}

void nrhdumr(const int32_t* option, int32_t* ier) {
  report(ier, [&] { print_option(RealOption{*option}); });
}

// ---- Derived values ----

void nrhsrec(double* radius, int32_t* ier) {
  // The radius is written only once tool_radius has returned. A failure leaves the caller's old
  // value, unlike the distances below, which are zeroed first.
  report(ier, [&] { *radius = tool_radius(); });
}

// Zeroing first means that after a failure the caller reads 0 and not a number left from an
// earlier call.
void nrhrdis(double* distance, int32_t* ier) {
  *distance = 0;
  report(ier, [&] { *distance = regular_pass_distance(); });
}

void nrhsrfi(double* distance, int32_t* ier) {
  *distance = 0;
  report(ier, [&] { *distance = pass_distance(); });
}

// The coefficient has no fallback value: after a failure it still holds what the caller passed in,
// so ier must be looked at first.
void nrhsrmi(double* coefficient, int32_t* ier) {
  report(ier, [&] { *coefficient = centre_pass_coefficient(); });
}

// The fallback is the coarse tolerance and not 0, so a caller that goes on after an error still
// compares against a nonzero-style default taken from tol.
void nrhrtol(double* tolerance, int32_t* ier) {
  *tolerance = tol(TOL_COARSE);
  report(ier, [&] { *tolerance = working_tolerance(); });
}

void nrhsmiw(double* width, int32_t* ier) {
  *width = 0;
  report(ier, [&] { *width = minimum_width(); });
}

void nrhsrof(const int32_t* trajectory, double* offset, int32_t* kind, int32_t* next_kind, int32_t* ier) {
  // Built outside the lambda because two steps need it: the rule lookup and the later reading of
  // the kind. That second step runs for code 0 and for bad_argument; with another code, kind keeps
  // the caller's value.
  const Trajectory contour{*trajectory};
  report(ier, [&] {
    // The whole rule is worked out before an output is touched, so a failure here changes neither
    // offset nor next_kind. The offset array must have room for two reals.
    const OffsetRule rule = offset_rule(contour);
    offset[0] = rule.offset.first;
    offset[1] = rule.offset.second;
    *next_kind = static_cast<int32_t>(rule.next_kind);
  });
  // The caller also learns a kind that is never offset.
  if (*ier == 0 || *ier == word(Error::bad_argument)) guarded([&] { *kind = static_cast<int32_t>(contour.kind()); });
}

void nrhsscc(int32_t* sense, int32_t* ier) {
  report(ier, [&] { *sense = static_cast<int32_t>(machining_sense()); });
}

void nrhsabd(const int32_t* trajectory, int32_t* kind, int32_t* direction, int32_t* ier) {
  // Both outputs are filled from this local after the report, so they are written in either case;
  // after a failure they carry the defaults of ContourDirection.
  ContourDirection found;
  report(ier, [&] {
    const ContourDirection finished = direction_of(Trajectory{*trajectory});
    found = finished;
  });
  *kind = static_cast<int32_t>(found.kind);
  *direction = static_cast<int32_t>(found.rotation);
}

void nrhstyc(const int32_t* plane, const int32_t* trajectory, int32_t* result_kind, int32_t* ier) {
  *result_kind = static_cast<int32_t>(TrajectoryKind::cut);
  // The result starts as cut, so a failed lookup reads as a cut piece. Note that cut_kind takes
  // the trajectory before the plane, the reverse of this routine's own order.
  report(ier, [&] { *result_kind = static_cast<int32_t>(cut_kind(Trajectory{*trajectory}, *plane)); });
}

// ---- Imposed start points ----

void nrhsinp(int32_t* ier) { report(ier, set_up_start_point); }

void nrhstcp(const int32_t* contour, const int32_t* inner, int32_t* holds, int32_t* ier) {
  *holds = answer_code(false);
  // The answer is set to false beforehand, so a failed claim reads as a start point that is not
  // held.
  report(ier, [&] { *holds = answer_code(claim_start_point(Trajectory{*contour}, TrajectoryStack{*inner})); });
}

// The parameter point hides the conversion function of the same name, which is why the call below
// has to spell out door::point.
void nrhstcs(const double* point, const int32_t* contour, const int32_t* inner, int32_t* inside, int32_t* ier) {
  *inside = answer_code(false);
  report(ier, [&] {
    *inside = answer_code(lies_between(door::point(point), Trajectory{*contour}, TrajectoryStack{*inner}));
  });
}

void nrhskr0(const int32_t* contour, const int32_t* inner, const double* point, int32_t* ier) {
  report(ier, [&] { choose_ramp_contour(Trajectory{*contour}, TrajectoryStack{*inner}, door::point(point)); });
}
