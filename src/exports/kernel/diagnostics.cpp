/*
 * Gives callers a way to steer the trace, print labelled values, edit stack records, dump contours
 * and watch memory. Most functions turn the caller's pointers and lengths into views and make one
 * kernel call inside guarded or, where there is an ier to fill, inside report. The trace and the
 * memory watch are shared by all calls, so the level and the routine names set by one call are
 * seen by later ones. Routines are entered and left through separate calls, which therefore have
 * to be paired by the caller.
 */
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "exports/door.hpp"
#include "kernel/diagnostics/contour_dumps.hpp"
#include "kernel/diagnostics/labelled_prints.hpp"
#include "kernel/diagnostics/memory_watch.hpp"
#include "kernel/diagnostics/point_display.hpp"
#include "kernel/diagnostics/trace.hpp"
#include "kernel/stack_edits.hpp"
#include "platform/work_memory.hpp"
#include "qor/kernel.h"

using namespace qor;
using namespace qor::door;

namespace {

using NameBuffer = std::array<char, CallerNames::width + 1>;

// Copies just the characters of the name, with no length check and no terminator. The buffers
// passed in are static and so start zeroed, and their last character stays the terminator as long
// as a name has at most CallerNames::width characters.
const char* stored_in(NameBuffer& buffer, std::string_view name) {
  std::ranges::copy(name, buffer.begin());
  return buffer.data();
}

// A negative length, such as -1, stands for the fixed width trace_label_width. Zero is taken as it
// is.
std::string_view label_text(const char* label, int32_t length) {
  return text(label, length < 0 ? trace_label_width : length);
}

template <class T>
std::span<const T> array_of(const T* values, int32_t count) {
  // A negative count gives an empty span; cast directly to size_t it would become a huge length.
  return {values, static_cast<std::size_t>(std::max(count, 0))};
}

/// The array itself without anchors, else the block that lies at its anchor.
template <class T>
const T* anchored(const T* array, const int64_t* anchors, int column) {
  // With anchors, the array serves only as the origin that the anchor of this column counts from,
  // in elements of T.
  return anchors ? static_cast<const T*>(Origin{array, sizeof(T)}.element(anchors[column])) : array;
}

// The plane must point at PlaneReals::extent reals. The element count is passed beside the contour
// because dump_contour takes both.
void dump(ContourDump kind, const double* plane, int32_t n, SideView contour, std::string_view name) {
  guarded([&] { dump_contour(kind, PlaneReals{plane, PlaneReals::extent}, n, contour, name); });
}

}  // namespace

// The caller's error is read before report is given ier, and the body returns it as its own
// outcome. Setting the level thus does not hide an error that was already standing; ngzmod1
// carries nothing over.
int32_t ngzmod(const int32_t* level, int32_t* ier) {
  const Error standing{*ier};
  return report(ier, [&] {
    trace().set_level(*level);
    return standing;
  });
}

int32_t ngzmod1(const int32_t* level, int32_t* ier) {
  return report(ier, [&] { trace().set_level(*level); });
}

void ngzchkm(int32_t* level) { *level = trace().level(); }

void ngzcdbg(const int32_t* level) { trace().save_level(*level); }

void ngzidbg(const char* /*routine*/, int32_t* level, int32_t /*routine_length*/) { *level = trace().level(); }

// The level is read before the saved level is checked, so the caller gets it as it stood before
// the check.
void ngzddbg(int32_t* print_flag, int32_t* level) {
  *level = trace().level();
  *print_flag = trace().check_saved_level();
}

// Enters under a fixed name, so that a routine that gives none still has an entry for ngzexit to
// leave.
void ngzent() {
  guarded([] { trace().enter(CallerNames::unknown); });
}

void ngzent1(const char* routine, int32_t routine_length) {
  guarded([&] { trace().enter(short_name(routine, routine_length)); });
}

void ngzexit(const int32_t* ier) {
  guarded([&] { trace().exit(Error{*ier}); });
}

// The buffer is static so that the pointer outlives the call, but the next call overwrites the
// text. getccl has a buffer of its own, so one result of each can be held at the same time.
const char* getcal() {
  static NameBuffer name;
  return stored_in(name, trace().callers().innermost());
}

const char* getccl() {
  static NameBuffer name;
  return stored_in(name, trace().callers().caller_of_innermost());
}

void ngzi4(const char* label, const int32_t* value, int32_t label_length) {
  guarded([&] { trace_integer(label_text(label, label_length), *value); });
}

void ngzi4a(const char* label, const int32_t* values, const int32_t* count, int32_t label_length) {
  guarded([&] { trace_integers(label_text(label, label_length), array_of(values, *count)); });
}

void ngzr8(const char* label, const double* value, int32_t label_length) {
  guarded([&] { trace_real(label_text(label, label_length), *value); });
}

void ngzr8a(const char* label, const double* values, const int32_t* count, int32_t label_length) {
  guarded([&] { trace_reals(label_text(label, label_length), array_of(values, *count)); });
}

void ngzmsg(const char* message, int32_t message_length) {
  guarded([&] { trace_message(text(message, message_length)); });
}

// Both lengths are used as given; the fixed label width that label_text puts in for a negative
// length does not apply here.
void ngzchr(const char* label, const char* characters, int32_t label_length, int32_t text_length) {
  guarded([&] { trace_text(text(label, label_length), text(characters, text_length)); });
}

// Modes from 10 on read the arrays through the anchors, and what is left after taking off 10 is
// the number of columns shown. Mode 12 has two columns: the head lines and the codes, both found
// through anchors. Mode 3 adds the first attributes and reads the arrays directly.
void ngzdmp(const char* label, const int32_t* mode, const int32_t* n, const double* ts, const int32_t* id,
            const int32_t* ip, const int32_t* ip1, const int64_t* anchors, int32_t label_length) {
  constexpr int anchored_modes = 10;
  const int64_t* indexes = *mode >= anchored_modes ? anchors : nullptr;
  const int columns = *mode >= anchored_modes ? *mode - anchored_modes : *mode;
  // More than four columns counts as none: mode 5 passes on the count and the reals alone, as mode
  // 0 does.
  const auto shows = [&](int column) { return column < columns && columns <= 4; };
  // A column that is not shown is passed as null, and its anchor is not read. The anchor of the
  // reals is read in every anchored mode.
  const DescribedSide side{.count = *n,
                           .tmat = anchored(ts, indexes, 0),
                           .codes = shows(1) ? anchored(id, indexes, 1) : nullptr,
                           .first_attributes = shows(2) ? anchored(ip, indexes, 2) : nullptr,
                           .second_attributes = shows(3) ? anchored(ip1, indexes, 3) : nullptr,
                           .with_head_lines = shows(0)};
  guarded([&] { trace_side(text(label, label_length), side); });
}

void ngzstkc(const char* label, const int32_t* stack, int32_t label_length) {
  guarded([&] { trace_text_stack(text(label, label_length), RawStack{*stack}); });
}

void ngzstki(const char* label, const int32_t* stack, int32_t label_length) {
  guarded([&] { trace_integer_stack(label_text(label, label_length), RawStack{*stack}); });
}

void ngzstkr(const char* label, const int32_t* stack, int32_t label_length) {
  guarded([&] { trace_real_stack(label_text(label, label_length), RawStack{*stack}); });
}

// The caller's record size is ignored: replace_record gets just the stack, the position and the
// record.
int32_t ngukcel(const int32_t* stack, const int32_t* k, const int32_t* /*record_bytes*/, const void* record,
                int32_t* ier) {
  return report(ier, [&] { replace_record(RawStack{*stack}, *k, record); });
}

// The result is 0 even when the removal fails, so callers have to look at ier.
int32_t ngukpel(const int32_t* stack, const int32_t* k, int32_t* ier) {
  report(ier, [&] { remove_record(RawStack{*stack}, *k); });
  return 0;
}

void ncvpipt(const void* /*unused*/, const int32_t* stack, const void* /*also_unused*/, int32_t* ier) {
  report(ier, [&] { show_points(RawStack{*stack}); });
}

void ncvuipt(const void* /*unused*/, const double* xy, const void* /*also_unused*/, int32_t* ier) {
  report(ier, [&] { show_point(point(xy)); });
}

// Ignores its input and reports success through ier.
void nrhdsti(const int32_t* /*mode*/, const int32_t* /*option*/, const double* /*xy*/, int32_t* ier) { *ier = 0; }

void cnbflc(const double* plane, const int32_t* n, const double* tmat, const int32_t* icer, const char* name,
            int32_t name_length) {
  dump(ContourDump::cnbflc, plane, *n, {*n, tmat, icer}, short_name(name, name_length));
}

void cnvflc(const double* plane, const int32_t* n, const double* tmat, const int32_t* icer, const char* name,
            int32_t name_length) {
  dump(ContourDump::cnvflc, plane, *n, {*n, tmat, icer}, short_name(name, name_length));
}

// Differs from cnbflc in the kind of dump and in passing ityp as a fourth part of the contour.
void cnbflch(const double* plane, const int32_t* n, const double* tmat, const int32_t* icer, const int32_t* ityp,
             const char* name, int32_t name_length) {
  dump(ContourDump::cnbflch, plane, *n, {*n, tmat, icer, ityp}, short_name(name, name_length));
}

void lhwisu(const int32_t* n, const double* tmat, const int32_t* icer, const char* name, int32_t name_length) {
  guarded([&] { dump_lathe_contour({*n, tmat, icer}, short_name(name, name_length)); });
}

// Adds an address to the shared watch; adddum later reports on what has been registered.
void addwri(const void* watched) {
  guarded([&] { memory_watch().watch(watched); });
}

void adddum() {
  guarded([] { memory_watch().report(); });
}
