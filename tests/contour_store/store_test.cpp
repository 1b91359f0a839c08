/*
 * Drives the numbered contour store through its library calls and compares error codes, shapes
 * read back and printed dumps with fixed expectations. Shapes go in through the store_ helpers,
 * which return the number given, and come back through stored or nocinf. The fixture opens the
 * store before a test and calls gngade with number 0 after it, so the literal numbers below follow
 * the order of storing, from 1. One test also arms allocation faults to see what a failed call
 * leaves behind.
 */
#include "contour_store/stored.hpp"
#include "platform/allocation_faults.hpp"
#include "platform/work_memory.hpp"

namespace qor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;

using Store = StoreTest;

// nocinf takes ityp, tmat, icer in that order, while nocinf1 takes tmat, icer, ityp; the idx and
// handles entries follow suit.
int32_t error_of_reading(int32_t number) {
  CallerSide side;
  int32_t closed = 0, ier = 0;
  nocinf(&number, &closed, &side.n, side.ityp, side.tmat, side.icer, side.idx, side.handles, &ier);
  return ier;
}

std::vector<std::string> dump(int32_t number, int32_t mode, int32_t level = 0) {
  return lines_printed_by([&] { nocdbg(&number, &mode, &level); });
}

TEST_F(Store, OpensEmptyOnTheNormalisedPlane) {
  store_closed(square(10));
  // The nine values hold the origin and two axes interleaved by coordinate: origin (1, 2, 3),
  // first axis (2, 0, 0), second axis (0, 3, 0). Opening scales the axes to (1, 0, 0) and (0, 1,
  // 0) and leaves the origin as it is.
  const double long_axes[9] = {1, 2, 0, 2, 0, 3, 3, 0, 0};
  EXPECT_EQ(gngain(long_axes, &ier), 0);
  const StoreState state = store_state();
  EXPECT_THAT(state.plane, ElementsAre(1, 1, 0, 2, 0, 1, 3, 0, 0));
  EXPECT_EQ(state.tolerance, 0.025);
  EXPECT_EQ(state.not_open, 0);
  EXPECT_EQ(state.count, 0);
  // Opening again has dropped the square stored at the top, so numbering restarts at 1.
  EXPECT_EQ(store_closed(square(5)), 1);

  const double no_axes[9] = {};
  // Axes of length zero are refused before the open store is touched, so contour 1 is still there
  // afterwards.
  EXPECT_EQ(gngain(no_axes, &ier), 1);
  EXPECT_EQ(ier, 8451);
  EXPECT_EQ(stored(1), square(5));
}

TEST_F(Store, DeletesWithoutDisturbingOrReusingNumbers) {
  const Shape line = polyline({{0, 0}, {1, 2}, {3, 4}});
  store_closed(square(10));
  store_closed(rounded_rectangle(30, 20, 5));
  store_open(line);
  EXPECT_EQ(gngade(in(2), &ier), 0);
  // Number 2 is not given out again: the next contour is 4, although the count is then 3.
  EXPECT_EQ(store_closed(circle(4)), 4);

  EXPECT_EQ(store_state().count, 3);
  EXPECT_EQ(stored(1), square(10));
  EXPECT_EQ(stored(3), line);
  EXPECT_EQ(stored(3).ityp, line.ityp);
  EXPECT_EQ(stored(4), circle(4));
  EXPECT_EQ(closed_flag(3), 0);
  EXPECT_EQ(closed_flag(4), 1);

  // Reading tells a deleted number (2) from one never given (1), and deleting does the same with
  // 8103 and 8120.
  const struct { int32_t number, reading, deleting; } cases[] = {{2, 2, 8103}, {5, 1, 8120}, {-1, 1, 8120}};
  for (const auto& c : cases) {
    int32_t closed = 7;
    nocfer(&c.number, &closed, &ier);
    EXPECT_EQ(ier, c.reading);
    EXPECT_EQ(closed, 7);
    EXPECT_EQ(error_of_reading(c.number), c.reading);
    EXPECT_EQ(gngade(&c.number, &ier), 1);
    EXPECT_EQ(ier, c.deleting);
  }
  // The failed nocinf calls leave a record with their code; the failed nocfer and gngade calls in
  // the same loop leave none.
  EXPECT_THAT(trail_records(), ElementsAre("NOCINF 2", "NOCINF 1", "NOCINF 1"));
}

TEST_F(Store, ReadsIntoTemporaryArrays) {
  const Shape shape = rounded_rectangle(30, 20, 5);
  const int32_t number = store_closed(shape);
  CallerBlock<int32_t> ityp, icer;
  CallerBlock<double> tmat;
  int32_t closed = 0, n = 0, handles[3];
  int64_t idx[3];
  nocinf(&number, &closed, &n, &ityp.origin, &tmat.origin, &icer.origin, idx, handles, &ier);
  // The entries follow the argument order of nocinf: ityp, tmat, icer. Swapping two of them would
  // read one array through the index of another.
  std::tie(ityp.index, tmat.index, icer.index) = std::tuple{idx[0], idx[1], idx[2]};
  std::tie(ityp.handle, tmat.handle, icer.handle) = std::tuple{handles[0], handles[1], handles[2]};
  ASSERT_EQ(n, 8);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(tmat.temporary_values(5 * n), shape.tmat);
  EXPECT_EQ(icer.temporary_values(n), shape.icer);
  EXPECT_EQ(ityp.temporary_values(n), shape.ityp);
}

TEST_F(Store, KnowsNoNumberOnceClosed) {
  store_closed(square(10));
  // Number 0 stands for the whole store and closes it.
  EXPECT_EQ(gngade(in(0), &ier), 0);
  EXPECT_EQ(error_of_reading(1), 1);
  EXPECT_EQ(store_state().not_open, 1);
  EXPECT_EQ(store_state().tolerance, 0);
  EXPECT_THAT(dump(1, 3), SizeIs(2));
  EXPECT_THAT(dump(0, 13), Contains(" IULZ  :  0"));
  EXPECT_EQ(offset(1, 1).ier, 8450);
  EXPECT_EQ(boolean(1, 1, 1).ier, 8450);
  EXPECT_EQ(split(1, 1, 1).ier, 8450);
  gngade(in(0), &ier);
  EXPECT_EQ(ier, 8450);
}

TEST_F(Store, RefusesNumbersThatItsRecordsCannotHold) {
  // An offset of 8 splits this shape in two. The loop below uses up the numbers to 32766, which
  // leaves one for the two pieces.
  const int32_t part = store_closed(dumbbell());
  while (store_line({0, 0}, {1, 0}) < 32766) continue;
  EXPECT_EQ(offset(part, 8).ier, 36) << "two pieces, one number";
  // The refused offset has used no number, so the last one is still to be had.
  EXPECT_EQ(store_closed(square(3)), 32767);

  int32_t number = -1;
  const Shape extra = square(4);
  nocsto(in(1), &extra.n, extra.ityp.data(), extra.tmat.data(), extra.icer.data(), &number, &ier);
  EXPECT_EQ(ier, 36);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(store_state().count, 32767);
  EXPECT_EQ(stored(32767), square(3));
}

TEST_F(Store, IsUnchangedByWantOfMemory) {
  store_closed(square(10));
  const std::vector<std::string> before = dump(0, 10);
  const Shape large = star(300);
  // The k-th allocation fails on pass k. Once the fault is still pending after the call, the call
  // needed fewer than k allocations and has succeeded, which ends the loop.
  for (int k = 1;; ++k) {
    int32_t number = -1;
    fail_allocation(k);
    nocsto(in(1), &large.n, large.ityp.data(), large.tmat.data(), large.icer.data(), &number, &ier);
    if (allocation_failure_pending()) break;
    EXPECT_EQ(ier, 36);
    EXPECT_EQ(dump(0, 10), before);
  }
  // Number 2 is the star stored by the last pass above. A read that fails at its first, second or
  // third allocation must release what it had already taken.
  for (int k = 1; k <= 3; ++k) {
    CallerSide side;
    int32_t closed = 0;
    fail_allocation(k);
    nocinf1(in(2), &closed, &side.n, side.tmat, side.icer, side.ityp, side.idx, side.handles, &ier);
    EXPECT_EQ(ier, 3);
    EXPECT_EQ(live_blocks(), 0);
  }
}

TEST_F(Store, GrowsItsRecordsByTheStepOfEachWriter) {
  const int32_t a = store_closed(square(10));
  const int32_t b = store_closed(square(10, {5, 5}));
  // Nine records now exist and the room stands at 10. The offset then raises it by 1, the boolean
  // by 101.
  for (int k = 3; k <= 9; ++k) store_line({0, 0}, {1, 0});
  EXPECT_THAT(dump(0, 12), Contains(" IALZ  :  10"));
  offset(a, 1);
  EXPECT_THAT(dump(0, 12), Contains(" IALZ  :  11"));
  boolean(a, b, 1);
  EXPECT_THAT(dump(0, 12), Contains(" IALZ  :  112"));
}

TEST_F(Store, DumpsWhatTheModeAsksFor) {
  store_closed(square(10));
  store_closed(square(20));
  store_line({1, 2}, {3, 4});
  gngade(in(2), &ier);

  const std::vector<std::string> one = dump(3, 3, 1);
  EXPECT_EQ(one[0], " -------- DUMP DU COMMUN GNCONT -------- ");
  // Number and position differ after a deletion: contour 3 has moved up to position 2.
  EXPECT_THAT(one, IsSupersetOf({" ----> CONTOUR NUMERO :  3", " NENT  :  1", " ICER( 1/ 1)= 1", " IFER  :  0",
                                 " NUM   :  2", " **** TABLEAU TZ DU CONTOUR :  3 ****"}));
  EXPECT_THAT(one, Contains(testing::StartsWith(" TMAT( 4/ 5)= 4")));
  // A deleted number is still dumped, with zero elements and position 0.
  EXPECT_THAT(dump(2, 3), IsSupersetOf({" NENT  :  0", " NUM   :  0"}));
  EXPECT_THAT(dump(0, 10), IsSupersetOf({" ----> TOUT LE COMMUN ", " INUMD :  3", " NBCONT:  2", " NCON( 2/ 2)= 4",
                                         " ITYP( 5/ 5)= 1"}));
  // Each record as number, closed flag, a spare 0 and position; the second is deleted.
  const std::vector<std::string> records = dump(0, 12);
  EXPECT_THAT(std::vector(records.end() - 4, records.end()),
              ElementsAre(" TZ; 3", "       1       1       1       0       1",
                          "       2       2       1       0       0", "       3       3       0       0       2"));
  gngade(in(0), &ier);
  EXPECT_THAT(dump(0, 12).back(), " TZ; 0") << "a closed store has no records to read";
  EXPECT_THAT(dump(0, 14), SizeIs(13));
  // The store is closed by now; these calls print two lines, against 13 for number 0, mode 14,
  // level 0.
  for (const auto& [number, mode, level] : {std::array{0, 14, 1}, {1, 10, 0}, {-1, 1, 0}, {4, 1, 0}, {1, 1, 2}})
    EXPECT_THAT(dump(number, mode, level), SizeIs(2));
}

}  // namespace
}  // namespace qor::test
