/*
 * Prepares the passes in the shared pass_table() for machining and turns them into trajectories on
 * a result stack given by the caller. One group of routines marks, orients, reverses and judges
 * passes, another converts them, either all at once with nrhspkt or one by one. Those that go one
 * by one tell the caller where to continue and whether to stop. Since the table is shared, a
 * change of order or marks made by one routine is what the next one sees. Only nrhspkr leaves the
 * table alone and returns a new stack of points.
 */
#include "exports/door.hpp"
#include "pocketing/foci/point_lookup.hpp"
#include "pocketing/passes/conversion.hpp"
#include "pocketing/passes/entries.hpp"
#include "pocketing/passes/marking.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

namespace {

// Both routines that report a last pass and a stop flag go through here and differ only in the
// function they hand in, which must have exactly this signature.
void report_conversion(Converted (&convert)(PassTable&, int, ResultStack), int pass, int32_t results, int32_t* last,
                       int32_t* stop, int32_t* ier) {
  // The starting value built from the given pass is what the caller sees if the conversion fails,
  // because the local is replaced only after convert has returned.
  Converted converted{pass};
  report(ier, [&] {
    const Converted finished = convert(pass_table(), pass, ResultStack{results});
    converted = finished;
  });
  *last = converted.last;
  *stop = answer_code(converted.back_at_start);
}

}  // namespace

void nrhspnu(int32_t* ier) {
  report(ier, [] { mark_none_machined(pass_table()); });
}

void nrhspou(int32_t* ier) {
  report(ier, [] { orient_passes(pass_table()); });
}

// Acts on the order held by the table, while nrhspif below works on the passes themselves. Neither
// includes the other.
void nrhspiv(int32_t* ier) {
  report(ier, [] { pass_table().reverse_order(); });
}

void nrhspif(int32_t* ier) {
  report(ier, [] { reverse_each_pass(pass_table()); });
}

void nrhspib(const int32_t* mode, int32_t* start, int32_t* ier) {
  // The mode is the fallback handed to choose_start_pass. No start is written if the choice fails.
  report(ier, [&] { *start = choose_start_pass(pass_table(), StartFallback{*mode}); });
}

void nrhspel(int32_t* ier) {
  report(ier, [] { mark_machined(pass_table()); });
}

void nrhspau(const int32_t* pass, const int32_t* choice, const int32_t* progression, int32_t* machined, int32_t* stop,
             int32_t* ier) {
  // Three verdicts are folded into two flags: machine gives machined true and stop false,
  // already_machined gives false and true, and pass_over gives false twice. Starting from
  // pass_over makes a failed judgement read as a pass to skip.
  Verdict verdict = Verdict::pass_over;
  report(ier, [&] { verdict = judge_pass(pass_table(), *pass, PassChoice{*choice}, Progression{*progression}); });
  *machined = answer_code(verdict == Verdict::machine);
  *stop = answer_code(verdict == Verdict::already_machined);
}

void nrhspkt(const int32_t* results, int32_t* ier) {
  report(ier, [&] { convert_passes(pass_table(), ResultStack{*results}); });
}

void nrhspku(const int32_t* pass, const int32_t* results, int32_t* last, int32_t* stop, int32_t* ier) {
  report_conversion(convert_pass, *pass, *results, last, stop, ier);
}

void nrhspk1(const int32_t* pass, const int32_t* results, int32_t* ier) {
  // The pass is looked up inside the lambda, so an error raised for a bad pass number ends up in
  // ier like one from the push itself.
  report(ier, [&] { push_machined_pass(pass_table()[*pass], ResultStack{*results}); });
}

void nrhspk2(const int32_t* pass, const int32_t* results, int32_t* ier) {
  report(ier, [&] { push_point_pass(pass_table()[*pass], ResultStack{*results}); });
}

void nrhspk3(const int32_t* pass, const int32_t* results, int32_t* last, int32_t* stop, int32_t* ier) {
  report_conversion(link_over_skipped, *pass, *results, last, stop, ier);
}

// The first pass is preset to the start pass, so after a failure with start 3 the caller reads 3
// again and not an undefined number.
void nrhspkn(const int32_t* start, const int32_t* results, int32_t* first, int32_t* ier) {
  *first = *start;
  report(ier, [&] { *first = enter_by_zero_depth_ramp(pass_table(), *start, ResultStack{*results}); });
}

// Unlike the entries before and after it, this one gives back no pass number.
void nrhspdr(const int32_t* start, const int32_t* results, int32_t* ier) {
  report(ier, [&] { enter_along_contour(pass_table(), *start, ResultStack{*results}); });
}

void nrhspki(const int32_t* start, const int32_t* results, int32_t* first, int32_t* ier) {
  *first = *start;
  report(ier, [&] { *first = enter_from_start_point(pass_table(), *start, ResultStack{*results}); });
}

void nrhspkr(const int32_t* mode, const int32_t* contour, int32_t* positions, int32_t* ier) {
  *positions = 0;
  report(ier, [&] {
    // The search comes before the stack is created, so a failed search leaves nothing to clean up
    // and positions stays 0.
    const CharacteristicPointRecord found = characteristic_point_on(PointEnd{*mode}, Trajectory{*contour});
    // Owned keeps hold of the stack while it is being filled; release then passes it to the
    // caller, who has to free it from there on.
    Owned<PointStack> stack;
    // The order matters to the reader of the stack: the point on the boundary comes first, the
    // point on the focus second.
    stack.push_all({found.on_boundary, found.on_focus});
    *positions = stack.release().handle();
  });
}
