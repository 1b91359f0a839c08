/*
 * Drives the pocketing routines through their pointer arguments and turns what they leave into
 * shapes, groups and moves. The state is shared: a PocketRun sets up the contour table and the
 * options, and the other helpers work on these while it lives. Options carry handles of record
 * stacks, so a pocket is given first, stage one takes its contours from an option, and results are
 * read back through other options. Error words become exceptions, except in the destructor and in
 * the two helpers that return them.
 */
#include "support/pocket.hpp"

#include <utility>

#include "contour_table/table/stored_contours.hpp"
#include "pocketing/trajectories/trajectory.hpp"
#include "support/shapes.hpp"

namespace qor::test {
namespace {

// Holds the handle of the stack of trajectories of the given pocket: the give functions read it
// back and run_stage_one passes it on.
constexpr int32_t native_contours_option = 10;

// Asks first, so it can be called whether or not a table is there, at either end of a run.
void drop_table() {
  if (contour_table::table_exists()) contour_table::delete_table();
}

std::vector<int32_t> element_counts(const std::vector<Shape>& contours) {
  std::vector<int32_t> counts;
  for (const Shape& contour : contours) counts.push_back(contour.n);
  return counts;
}

// Takes the islands by value and inserts into that copy. The boundary must come first, as
// give_open_pocket counts its open elements from the front.
std::vector<Shape> boundary_first(const Shape& boundary, std::vector<Shape> islands) {
  islands.insert(islands.begin(), boundary);
  return islands;
}

}  // namespace

PocketRun::PocketRun() {
  int32_t created = 0, ier = 0;
  // A table left from before goes first, so that this run starts without its contents.
  drop_table();
  nrhsini(&ier);
  nrhcia(&created, &ier);
  require_success(ier, "nrhcia");
  nrhsqit(&ier);
  require_success(ier, "nrhsqit");
  nrhtoli(in(10000.0));
  set_baseline_options();
}

PocketRun::~PocketRun() {
  // The clean-up releases nothing unless it is authorised.
  int32_t ier = 0;
  // A test may have changed these options since the baseline, so both are written again. The calls
  // are direct and their error words ignored because set_integer throws, and an exception leaving
  // a destructor ends the program.
  nrhwihs(in(1), in(1), &ier);
  nrhwihs(in(22), in(1), &ier);
  nrhsqit(&ier);
  drop_table();
}

// Integer and real options are numbered separately: 34 is in both lists, and excepting it in one
// leaves the other to be set. The default 0 excepts nothing, as neither list has an option 0.
void set_baseline_options(int32_t except_integer, int32_t except_real) {
  const std::pair<int32_t, int32_t> integers[] = {{1, 1},  {4, 1},  {6, 2},  {7, 1},  {8, 2},  {17, 2}, {18, 1},
                                                  {19, 2}, {22, 1}, {34, 0}, {35, 0}, {38, 2}, {39, 1}, {50, 0},
                                                  {51, 0}, {52, 0}, {53, 0}, {54, 0}, {55, 0}};
  const std::pair<int32_t, double> reals[] = {
      {2, 10}, {3, 10},   {4, 10},   {5, 0},     {6, 1},   {7, 0},    {8, 0},       {9, 0},    {10, 1},   {11, 0},
      {12, 0}, {13, 0},   {26, 4},   {25, 0.01}, {28, 4},  {27, 0.5}, {29, 0.5},    {33, 0.5}, {34, 0.5}, {37, 1},
      {38, 0}, {39, 2},   {40, 0.5}, {41, 0.1},  {43, pi}, {42, 0.1}, {49, pi / 6}, {44, 2},   {50, 1},   {65, 0},
      {66, 0}, {51, 0.5}, {67, 0},   {68, 0},    {76, 2},  {83, 0},   {84, 0}};
  for (const auto& [option, value] : integers) {
    if (option != except_integer) set_integer(option, value);
  }
  for (const auto& [option, value] : reals) {
    if (option != except_real) set_real(option, value);
  }
}

void set_integer(int32_t option, int32_t value) {
  int32_t ier = 0;
  nrhwihs(&option, &value, &ier);
  require_success(ier, "nrhwihs");
}

void set_real(int32_t option, double value) {
  int32_t ier = 0;
  nrhwrhs(&option, &value, &ier);
  require_success(ier, "nrhwrhs");
}

void set_point(int32_t option, Point point) {
  set_real(option, point.x);
  // The y coordinate goes into the next option number, so a point given at 65 fills 65 and 66.
  set_real(option + 1, point.y);
}

int32_t integer_option(int32_t option) {
  int32_t value = 0, ier = 0;
  nrhrihs(&option, &value, &ier);
  require_success(ier, "nrhrihs");
  return value;
}

double real_option(int32_t option) {
  double value = 0;
  int32_t ier = 0;
  nrhrrhs(&option, &value, &ier);
  require_success(ier, "nrhrrhs");
  return value;
}

int32_t publish_stack(int32_t option, int32_t record_bytes) {
  int32_t handle = 0, ier = 0;
  require_success(gusini(&record_bytes, &handle, &ier), "gusini");
  // The handle has to be in the option before the next call, which gets only the option number and
  // locks what is there.
  set_integer(option, handle);
  nrhpihs(&option, &ier);
  require_success(ier, "nrhpihs");
  return handle;
}

int32_t try_give_pocket(const Shape& boundary, const std::vector<Shape>& islands) {
  const std::vector<Shape> contours = boundary_first(boundary, islands);
  ShapeSet set = set_of(contours);
  int32_t ier = 0;
  // The temporary vector of counts lives until the end of this full expression, so its pointer is
  // valid throughout the call. The error word is returned unchecked so that tests can expect a
  // failure.
  nrhsgei(&set.count, element_counts(contours).data(), set.tmat.data(), set.icer.data(), &ier);
  return ier;
}

std::vector<int32_t> give_pocket(const Shape& boundary, const std::vector<Shape>& islands) {
  require_success(try_give_pocket(boundary, islands), "nrhsgei");
  return records_in_option(native_contours_option);
}

std::vector<int32_t> give_open_pocket(const Shape& boundary, const std::vector<int>& open_elements,
                                      const std::vector<Shape>& islands) {
  const std::vector<Shape> contours = boundary_first(boundary, islands);
  ShapeSet set = set_of(contours);
  set.ityp.assign(set.n, 0);
  // Elements are numbered from 1 and start as walls with 0. Numbers 2 and 4 on a lone square give
  // 0, 1, 0, 1; at() throws for 0 or for a number beyond the last element.
  for (const int number : open_elements) set.ityp.at(number - 1) = 1;
  int32_t ier = 0;
  nrhsgeh(&set.count, element_counts(contours).data(), set.tmat.data(), set.icer.data(), set.ityp.data(), &set.count,
          &ier);
  require_success(ier, "nrhsgeh");
  return records_in_option(native_contours_option);
}

int32_t run_stage_one() {
  int32_t groups = 0, foci = 0, ier = 0;
  // The two counts are required by the call but not passed on; pocket_groups and pocket_foci read
  // the results from their options.
  nrhsenk(in(integer_option(native_contours_option)), &groups, &foci, &ier);
  return ier;
}

int32_t store_shape(const Shape& shape, int32_t kind, int32_t flag) {
  const CallerStack<int32_t> numbers;
  // One pair of bounds, from 0 to the element count, makes the whole shape a single trajectory.
  const int32_t bounds[] = {0, shape.n};
  const std::vector<int32_t> flags(shape.n, flag);
  int32_t ier = 0;
  nrhstr2(in(1), bounds, flags.data(), shape.tmat.data(), shape.icer.data(), in(0), &numbers.handle, &ier);
  require_success(ier, "nrhstr2");
  // The number of the new trajectory arrives as a record on the local stack, so it is read after
  // the error check and before that stack goes out of scope.
  const int32_t trajectory = numbers.records().front();
  // The kind is an attribute of the stored trajectory, so it can be set only once the number is
  // known.
  set_trajectory_attribute(trajectory, 1000, kind);
  return trajectory;
}

Shape trajectory_shape(int32_t trajectory) {
  Shape shape;
  for (const Element& element : pocketing::Trajectory{trajectory}.elements())
    shape.add({element.row, element.code}, element.attribute);
  return shape;
}

std::vector<Shape> trajectory_shapes(const std::vector<int32_t>& trajectories) {
  std::vector<Shape> shapes;
  for (const int32_t trajectory : trajectories) shapes.push_back(trajectory_shape(trajectory));
  return shapes;
}

int32_t trajectory_attribute(int32_t trajectory, int32_t code) {
  return pocketing::Trajectory{trajectory}.attribute(pocketing::TrajectoryAttribute{code});
}

void set_trajectory_attribute(int32_t trajectory, int32_t code, int32_t value) {
  pocketing::Trajectory{trajectory}.set_attribute(pocketing::TrajectoryAttribute{code}, value);
}

double trajectory_depth(int32_t trajectory) { return pocketing::Trajectory{trajectory}.depth(); }

void set_trajectory_depth(int32_t trajectory, double depth) { pocketing::Trajectory{trajectory}.set_depth(depth); }

std::vector<std::vector<int32_t>> pocket_groups(int32_t option) {
  std::vector<std::vector<int32_t>> groups;
  // There are two levels of stacks: the option leads to a stack of pairs, and the first integer of
  // each pair is the handle of another stack with the members. The second integer is not used
  // here.
  for (const IntPair group : records_in_option<IntPair>(option))
    groups.push_back(CallerStack<int32_t>::records_of(group.first));
  return groups;
}

std::vector<int32_t> pocket_foci() {
  // Every second record is a depth.
  const std::vector<IntPair> records = records_in_option<IntPair>(14);
  std::vector<int32_t> foci;
  // Steps over the depths, whose bytes would make no sense as integers: of four records, the first
  // integers of records 0 and 2 are kept.
  for (std::size_t k = 0; k < records.size(); k += 2) foci.push_back(records[k].first);
  return foci;
}

std::vector<Move> pocket_result() { return moves_of(integer_option(15)); }

std::vector<Move> moves_of(int32_t result_stack) {
  std::vector<Move> moves;
  // Each record pairs a trajectory with its move kind. The order of the stack is kept, since it is
  // the order of machining, and the shape is looked up for each record, so a trajectory that
  // appears twice gives two moves.
  for (const auto [trajectory, kind] : CallerStack<IntPair>::records_of(result_stack))
    moves.push_back({trajectory, kind, trajectory_shape(trajectory)});
  return moves;
}

}  // namespace qor::test
