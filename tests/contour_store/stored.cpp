/*
 * Wraps the pointer-based library routines in functions that take and return values. Contours are
 * written by store_flagged and read by stored, which hand their error code to require_success,
 * whereas Outcome and Path carry the code back to the test. The three contour operations share
 * outcome_of, which supplies their trailing result arguments. For a path, machine first writes the
 * job to the parameter store, then calls nutm100f, then copies the moves out while PathArrays
 * still holds the arrays.
 */
#include "contour_store/stored.hpp"

namespace qor::test {
namespace {

int32_t store_flagged(const Shape& shape, int32_t closed) {
  int32_t number = 0, ier = 0;
  nocsto(&closed, &shape.n, shape.ityp.data(), shape.tmat.data(), shape.icer.data(), &number, &ier);
  require_success(ier, "nocsto");
  return number;
}

// The pointer leads into an array held under a handle, so it must be read before that handle is
// released.
template <class T>
const T* temporary(const T* origin, int64_t index) {
  return static_cast<const T*>(qor_temporary_array(origin, CallerBlock<T>::kind, index));
}

template <class Routine>
Outcome outcome_of(Routine routine) {
  // The count starts at -1, so the comparison below also fails when a routine leaves it unwritten.
  // Without a stack the list is empty and the count has to be 0.
  Outcome outcome;
  auto stack = CallerStack<int32_t>::adopt();
  int32_t count = -1;
  outcome.result = routine(&count, &stack.handle, &outcome.ier);
  outcome.has_stack = stack.handle != 0;
  if (outcome.has_stack) outcome.numbers = stack.records();
  EXPECT_EQ(count, std::ssize(outcome.numbers));
  return outcome;
}

}  // namespace

// The parameters outlast a test, so integers and reals 1 to 39 of the three classes and the three
// slots are cleared here; otherwise a value from an earlier job could reach the next one.
StoreTest::StoreTest() {
  gngain(xy_plane, &ier);
  for (int32_t parameter_class = 1; parameter_class <= 3; ++parameter_class) {
    for (int32_t index = 1; index < 40; ++index) {
      noxwi4(&parameter_class, &index, in(0), &ier);
      noxwr8(&parameter_class, &index, in(0.0), &ier);
    }
  }
  for (int32_t slot = 1; slot <= 3; ++slot) noxwgeo(&slot, in(0), Point{}.data(), &ier);
}

// The code is not looked at, because a test may have closed the store itself.
StoreTest::~StoreTest() { gngade(in(0), &ier); }

int32_t store_closed(const Shape& shape) { return store_flagged(shape, 1); }
int32_t store_open(const Shape& shape) { return store_flagged(shape, 0); }
int32_t store_line(Point from, Point to) { return store_open(polyline({from, to})); }

Shape stored(int32_t number) {
  CallerSide side;
  int32_t closed = 0, ier = 0;
  nocinf1(&number, &closed, &side.n, side.tmat, side.icer, side.ityp, side.idx, side.handles, &ier);
  require_success(ier, "nocinf1");
  return side.shape();
}

// Gives -1 for a number that cannot be read, since nocfer then leaves the flag unwritten.
int32_t closed_flag(int32_t number) {
  int32_t closed = -1, ier = 0;
  nocfer(&number, &closed, &ier);
  return closed;
}

StoreState store_state() {
  StoreState state{};
  nocont(state.plane, &state.tolerance, &state.draw_mode, &state.last_number, &state.count, &state.not_open);
  return state;
}

// Reads the store at the time of the call, so the numbers must not have been deleted since the
// operation.
std::vector<Shape> Outcome::shapes() const {
  std::vector<Shape> all;
  for (const int32_t number : numbers) all.push_back(stored(number));
  return all;
}

Outcome offset(int32_t number, double distance, int32_t corners) {
  return outcome_of([&](auto... results) { return gngaof(&number, &distance, &corners, results...); });
}

Outcome boolean(int32_t a, int32_t b, int32_t operation) {
  return outcome_of([&](auto... results) { return gngabo(&a, &b, &operation, results...); });
}

Outcome split(int32_t closed, int32_t cutter, int32_t kept_side) {
  return outcome_of([&](auto... results) { return gngasp(&closed, &cutter, &kept_side, results...); });
}

// Writes defaults too, so a job inherits none of these fields from the one before. Integers and
// reals are separate under the same index: class 3, index 1 holds both the tool kind and the
// diameter.
void write(const Job& job) {
  int32_t ier = 0;
  const auto integer = [&](int32_t of, int32_t index, int32_t value) { noxwi4(&of, &index, &value, &ier); };
  const auto real = [&](int32_t of, int32_t index, double value) { noxwr8(&of, &index, &value, &ier); };
  integer(1, 5, job.linking);
  integer(1, 6, job.replunge ? 1 : 0);
  integer(1, 19, job.pass_mode);
  integer(1, 21, job.pass_count);
  real(1, 2, job.stock);
  real(1, 14, job.overhang);
  real(1, 22, job.step);
  real(1, 23, job.depth);
  integer(3, 1, job.tool_kind);
  real(3, 1, job.diameter);
  real(3, 13, job.cone_angle);
  real(3, 19, job.corner_radius);
  real(3, 26, job.cone_diameter);
  noxwgeo(in(1), &job.start.flag, job.start.point.data(), &ier);
  noxwgeo(in(2), &job.end.flag, job.end.point.data(), &ier);
}

PathArrays::~PathArrays() {
  int32_t ier = 0;
  for (int32_t& handle : handles) giares(&handle, &ier);
}

std::vector<Move> PathArrays::moves() const {
  std::vector<Move> all;
  // The moves lie end to end, and first counts the elements before the current one. With sizes 1,
  // 4, 1 it runs 0, 1, 5, and the tmat rows of five values start at 0, 5, 25.
  for (std::ptrdiff_t k = 0, first = 0; k < count; ++k) {
    const int32_t size = temporary(sizes, idx[2])[k];
    all.push_back({temporary(kinds, idx[3])[k],
                   shape_of(size, temporary(tmat, idx[0]) + 5 * first, temporary(icer, idx[1]) + first)});
    first += size;
  }
  return all;
}

std::vector<Shape> Path::shapes() const {
  std::vector<Shape> all;
  for (const Move& move : moves) all.push_back(move.shape);
  return all;
}

std::vector<Shape> Path::shapes(Move::Kind kind) const {
  std::vector<Shape> all;
  for (const Move& move : moves) {
    if (move.kind == kind) all.push_back(move.shape);
  }
  return all;
}

Shape Path::whole() const { return set_of(shapes()); }

Path machine(Shape part, const Job& job) {
  write(job);
  PathArrays out;
  Path path;
  nutm100f(&part.n, part.tmat.data(), part.icer.data(), &out.count, out.tmat, out.icer, out.sizes, out.kinds,
           out.handles, out.idx, &path.ier);
  // The moves are copied here because out releases the arrays on return.
  path.moves = out.moves();
  return path;
}

}  // namespace qor::test
