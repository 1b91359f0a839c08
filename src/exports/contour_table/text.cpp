/*
 * Moves contours between arrays and text, either as fixed-width lines in memory or as files.
 * nrtl2i4, nrtl2r8 and nrtltf2 push lines onto a stack known by its handle, and nrtudi4, nrtudr8,
 * nrtuns and nrntrg1 read such text back from a character buffer. parcont, partab and partabh work
 * on a file path instead. Buffers and labels have their lengths passed by value at the end of the
 * argument list, while paths come without one.
 */
#include <algorithm>
#include <limits>
#include <utility>

#include "contour_table/text/contour_file.hpp"
#include "exports/door.hpp"
#include "qor/contour_table.h"

using namespace qor;
using namespace qor::contour_table;
using namespace qor::door;

namespace {

// A negative length counts as 0. No terminating NUL is added here.
void store_label(std::string_view label, char* characters, int32_t length) {
  std::ranges::copy(text_field(label, std::max(length, 0)), characters);
}

/// No block fits in one line, so a length of one line is the step between lines and says nothing of their number.
LineReader reader_of(const char* lines, int32_t length) {
  // The division drops an incomplete last line: a buffer of three and a half lines lets the reader
  // take 3.
  return {lines, length == line_width ? std::numeric_limits<int32_t>::max() : length / line_width};
}

/// The block of a descriptor group, which starts empty.
template <class T>
CountedBlock<T> empty_block(T* origin, int64_t* group) {
  // A group is four consecutive words in this order. The names are references, so later changes to
  // the block show up in the caller's descriptor.
  int64_t &handle = group[0], &index = group[1], &capacity = group[2], &used = group[3];
  // Has to come before `borrow`, which is given the index and handle. The old words are
  // overwritten unread, so a group may arrive uninitialised, and a block still named there is not
  // released.
  handle = capacity = used = 0;
  index = 1;
  return {borrow(origin, &index, &handle), capacity, used};
}

ContourArrays empty_arrays(int32_t* count, int32_t* element_counts, double* tmat, int32_t* icer, int32_t* ipar,
                           int64_t* groups) {
  constexpr int group_size = 4;
  // `std::exchange` hands out the current group and steps to the next, so the four calls take
  // words 0-3, 4-7, 8-11 and 12-15, and `groups` must have 16. A null origin still uses up its
  // group.
  const auto next = [&](auto* origin) { return empty_block(origin, std::exchange(groups, groups + group_size)); };
  // The braces matter: they evaluate from left to right, which ties the groups to this order.
  // Function-call parentheses would leave the order open.
  return {*count, next(element_counts), next(tmat), next(icer), next(ipar)};
}

// The length is taken on trust, so `plane` must point to at least `reals_of_plane` reals.
template <class Real>
std::span<Real, reals_of_plane> plane_reals(Real* plane) {
  return std::span<Real, reals_of_plane>{plane, reals_of_plane};
}

}  // namespace

void nrtl2i4(const int32_t* value, const char* label, const int32_t* stack, int32_t* ier, int32_t label_length) {
  report(ier, [&] { push_integer_line(LineStack{*stack}, *value, text(label, label_length)); });
}

void nrtl2r8(const double* value, const char* label, const int32_t* stack, int32_t* ier, int32_t label_length) {
  report(ier, [&] { push_real_line(LineStack{*stack}, *value, text(label, label_length)); });
}

int32_t nrtltf2(const int32_t* mode, const int32_t* n, const double* tmat, const int32_t* icer, const int32_t* ipar,
                int32_t* stack, int32_t* ier) {
  LineStack lines{*stack};
  report(ier, [&] { push_block(lines, {BlockMode{*mode}, *n}, {*n, tmat, icer, ipar}); });
  *stack = lines.handle();
  // The result is 0 even when the push fails; only `*ier` tells. The handle is written back in
  // both cases.
  return 0;
}

void nrtudi4(const char* line, int32_t* value, char* label, int32_t* ier, int32_t line_length, int32_t label_length) {
  report(ier, [&] {
    *value = integer_on(text(line, line_length));
    store_label(label_on(text(line, line_length)), label, label_length);
  });
}

void nrtudr8(const char* line, double* value, char* label, int32_t* ier, int32_t line_length, int32_t label_length) {
  report(ier, [&] {
    // Stored before the number is read, so a line whose number cannot be read does not leave the
    // caller's old label standing. nrtudi4 does leave it.
    store_label("", label, label_length);
    *value = real_on(text(line, line_length));
    store_label(label_on(text(line, line_length)), label, label_length);
  });
}

void nrtuns(const char* lines, int32_t* mode, int32_t* n, double* tmat, int32_t* icer, int32_t* ipar, int64_t* idx,
            int32_t* handles, int32_t* capacity, int32_t* lines_read, int32_t* ier, int32_t lines_length) {
  LineReader reader = reader_of(lines, lines_length);
  // Reader and head live outside the lambda so that mode, count and lines read can be given back
  // after a failure too.
  BlockHead head;
  report(ier, [&] {
    // The table starts with no elements whatever `*n` held; the caller's count comes from the
    // block head instead.
    int32_t size = 0;
    GrowableSideTable contour = borrow_side(&size, tmat, icer, ipar, idx, handles, capacity);
    read_block(reader, head, contour);
  });
  *mode = static_cast<int32_t>(head.mode);
  *n = head.count;
  *lines_read = reader.lines_read();
}

void nrntrg1(const char* lines, int32_t* count, int32_t* element_counts, double* tmat, int32_t* icer, int32_t* ipar,
             int64_t* descriptors, int32_t* lines_read, int32_t* ier, int32_t lines_length) {
  LineReader reader = reader_of(lines, lines_length);
  ContourArrays contours = empty_arrays(count, element_counts, tmat, icer, ipar, descriptors);
  report(ier, [&] { read_contours(reader, contours); });
  *lines_read = reader.lines_read();
}

void parcont(const char* path, int32_t* count, int32_t* element_counts, double* tmat, int32_t* icer, int32_t* ipar,
             int64_t* descriptors, double* plane, int32_t* ier) {
  ContourArrays contours = empty_arrays(count, element_counts, tmat, icer, ipar, descriptors);
  report(ier, [&] { read_contour_file(path, contours, plane_reals(plane)); });
}

void partab(const int32_t* count, const int32_t* element_counts, const double* tmat, const int32_t* icer,
            const double* plane, const char* path, int32_t* ier) {
  report(ier, [&] {
    // The plain form passes null for IPAR and takes no mode; partabh passes both.
    write_plain_contour_file(path, {*count, element_counts, tmat, icer, nullptr, plane_reals(plane)});
  });
}

void partabh(const int32_t* count, const int32_t* element_counts, const double* tmat, const int32_t* icer,
             const int32_t* ipar, const int32_t* mode, const double* plane, const char* path, int32_t* ier) {
  report(ier, [&] {
    write_contour_file(path, {*count, element_counts, tmat, icer, ipar, plane_reals(plane)}, BlockMode{*mode});
  });
}
