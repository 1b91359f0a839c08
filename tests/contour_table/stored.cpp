/*
 * Writes and reads rows of the contour table through its C routines and turns a refusal into a
 * failed requirement. A row is written by begin_row and then finish_row; readers fetch a scalar
 * with nrtrig or a list with nrtris, while read_error hands the error word back instead. The table
 * is state shared behind these routines, so the order of calls matters.
 */
#include "contour_table/stored.hpp"

#include <cstring>

namespace qor::test {
namespace {

std::vector<int32_t> integers_of(int32_t code, int32_t number, int32_t in_plane) {
  CallerList<int32_t> list;
  // The integer origin takes the first of the two origin slots and the real one stays null;
  // reals_of fills them the other way round.
  require_success(call(nrtris, in_plane, number, code, &list.count, &list.origin, nullptr, &list.index, &list.handle,
                       &list.capacity),
                  "nrtris");
  return list.items();
}

}  // namespace

void WithTable::SetUp() {
  require_success(call(nrtcin), "nrtcin");
  // Declarations have to precede the first row: nrtciu and nrtdgen answer 8 once a row exists.
  for (const Code code : {ITYP_CONT1, RVAL_CONT, ITYP}) require_success(call(nrtciu, code), "nrtciu");
  require_success(call(nrtdgen, IUSER, 10) + call(nrtdgen, RUSER, 1), "nrtdgen");
  require_success(call(nrtcli, TOL_TABLE, 0, 0.001), "nrtcli");
}

int32_t begin_row(int32_t elements, int32_t number, int32_t in_plane) {
  require_success(call(nrtcal, elements), "nrtcal");
  // The plane must come before the number, because NUMCON written first gives 12 and leaves the
  // row unusable.
  require_success(call(nrtcli, IPLAN_REF, in_plane, 0.0), "nrtcli");
  // A number below 1 asks the table to choose one. It then answers 15 and writes its choice
  // through the pointer, for example -2 for row 2, so 15 counts as success here.
  const int32_t expected = number < 1 ? 15 : 0;
  require_success(call(nrtcli, NUMCON, &number, 0.0) != expected, "nrtcli");
  return number;
}

void finish_row(const Shape& shape) {
  require_success(call(nrtcli, IFERME, 1, 0.0), "nrtcli");
  require_success(call(nrtcls, TMAT, shape.n, nullptr, shape.tmat.data()), "nrtcls");
  require_success(call(nrtcls, ICER, shape.n, shape.icer.data(), nullptr), "nrtcls");
  require_success(call(nrtcls, ITYP, shape.n, shape.ityp.data(), nullptr), "nrtcls");
  require_success(call(nrtmaz, shape.n), "nrtmaz");
}

int32_t store(const Shape& shape, int32_t number, int32_t in_plane) {
  number = begin_row(shape.n, number, in_plane);
  finish_row(shape);
  return number;
}

Shape with_attributes(Shape shape, const std::vector<int32_t>& attributes) {
  shape.ityp = attributes;
  return shape;
}

Shape stored(int32_t number, int32_t in_plane) {
  const std::vector<int32_t> codes = integers_of(ICER, number, in_plane);
  return {static_cast<int32_t>(codes.size()), reals_of(TMAT, number, in_plane), codes,
          integers_of(ITYP, number, in_plane)};
}

std::vector<Shape> stored(const std::vector<int32_t>& numbers) {
  std::vector<Shape> shapes;
  for (const int32_t number : numbers) shapes.push_back(stored(number));
  return shapes;
}

int32_t integer_of(int32_t code, int32_t number, int32_t in_plane) {
  // Room for two values, because NUMCON yields a plane and a number.
  int32_t values[2];
  require_success(call(nrtrig, code, in_plane, number, values, 0.0), "nrtrig");
  return values[0];
}

double real_of(int32_t code, int32_t number) {
  double value;
  require_success(call(nrtrig, code, plane, number, 0, &value), "nrtrig");
  return value;
}

std::vector<double> reals_of(int32_t code, int32_t number, int32_t in_plane) {
  CallerList<double> list;
  require_success(call(nrtris, in_plane, number, code, &list.count, nullptr, &list.origin, &list.index, &list.handle,
                       &list.capacity),
                  "nrtris");
  // The routine counts elements, and a TMAT element takes five doubles: 7 elements make 35 values.
  if (code == TMAT) list.count *= 5;
  return list.items();
}

int32_t read_error(int32_t code, int32_t key1, int32_t key2) {
  int32_t values[2];
  return call(nrtrig, code, key1, key2, values, 0.0);
}

Link link_of(int32_t number) {
  const std::vector<double> slots = reals_of(RLIENS, number);
  // The fixed part fills six doubles, 48 bytes. Extra values may follow it and are left out of the
  // copy.
  require_success(slots.size() * sizeof(double) < sizeof(Link), "the check of the link record's length");
  Link link;
  std::memcpy(&link, slots.data(), sizeof link);
  return link;
}

CallerSet::~CallerSet() {
  for (int32_t& handle : handles) detes(&handle);
}

std::vector<Shape> CallerSet::contours() const {
  return split(count, static_cast<int32_t*>(qor_work_array(&bounds, QOR_KIND_INT32, idx[0])),
               static_cast<double*>(qor_work_array(&tmat, QOR_KIND_REAL, idx[2])),
               static_cast<int32_t*>(qor_work_array(&icer, QOR_KIND_INT32, idx[3])));
}

int32_t CallerSet::add_band(const Shape& run, double half_width) {
  int32_t changed = 0;
  EXPECT_EQ(call(nrtkbhu, half_width, 0.001, run.n, run.tmat.data(), run.icer.data(), run.ityp.data(), &tmat, &icer,
                 &ityp, &bounds, &count, &changed, idx, handles, capacities),
            0);
  return changed;
}

}  // namespace qor::test
