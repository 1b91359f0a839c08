/*
 * Checks the contour table through its C routines: the order in which a row is written, the error
 * words, the rings that link the rows of a plane, and rewriting, compaction and link records. The
 * tests run on the fixture's fresh table, write rows with the helpers and compare what is read
 * back with the shapes that went in. Lookups depend on a cursor that earlier calls have moved, so
 * the order of calls within a test is part of what it checks. RingWalk models that cursor, and a
 * long random run compares it with the table.
 */
#include "contour_table/stored.hpp"
#include "qor/kernel.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Table = WithTable;

// The argument of flower cycles through 4, 6, 8 and 10 and the shift differs for each k, so a
// mixed-up row shows. For k = 3 it is flower(10) moved by (0.3, -3).
Shape numbered_shape(int k) { return translated(flower(4 + 2 * (k % 4)), {0.1 * k, -1.0 * k}); }

int32_t row_of(int32_t number, int32_t in_plane = plane) {
  int32_t row = 0;
  const int32_t ier = call(nrtrin, in_plane, number, &row);
  // Rows count from 1, so a negative result is unmistakably an error word: -3 stands for word 3.
  return ier == 0 ? row : -ier;
}

TEST_F(Table, RowsOfTwoPlanesReadBackExactlyInAnyOrder) {
  for (int k = 1; k <= 250; ++k) {
    // Each pair of number and plane occurs once: k = 1 gives number 1 in plane 8, k = 2 number 1
    // in plane 7, k = 3 number 2 in plane 8.
    begin_row(numbered_shape(k).n, (k + 1) / 2, 7 + k % 2);
    ASSERT_EQ(call(nrtcli, IUSER + 9, k, 0.0), 0);
    finish_row(numbered_shape(k));
  }
  EXPECT_EQ(row_count(), 250);
  for (int step = 0; step < 250; ++step) {
    // 77 and 250 share no factor, so the 250 steps visit each row once, out of order: 1, 78, 155,
    // 232, 59 and so on.
    const int k = 1 + step * 77 % 250;
    const Shape read = stored((k + 1) / 2, 7 + k % 2);
    EXPECT_EQ(read, numbered_shape(k));
    EXPECT_EQ(read.ityp, numbered_shape(k).ityp);
    EXPECT_EQ(integer_of(IUSER + 9, (k + 1) / 2, 7 + k % 2), k);
    // This user integer was never written, and an unwritten one reads as 0.
    EXPECT_EQ(integer_of(IUSER, (k + 1) / 2, 7 + k % 2), 0);
    int32_t keys[2];
    // NUMCON is read by row number instead of by plane and number, and gives both keys back.
    EXPECT_EQ(call(nrtrig, NUMCON, k, 0, keys, 0.0), 0);
    EXPECT_THAT(keys, ElementsAre(7 + k % 2, (k + 1) / 2));
  }
}

TEST_F(Table, ARowIsWrittenInOrderAndOnce) {
  store(square(1), 1);
  const double list[] = {1.5, 2.5};
  EXPECT_EQ(call(nrtcal, 4), 0);
  EXPECT_EQ(read_error(NB_RANGS, 0, 0), 8) << "before the first write";
  // One row can be open at a time; a second nrtcal is refused until nrtmaz has closed the first.
  EXPECT_EQ(call(nrtcal, 4), 8);
  EXPECT_EQ(call(nrtcli, IPLAN_REF, plane, 0.0), 0);
  // The open row is counted as soon as its first key is written, long before it is closed.
  EXPECT_EQ(row_count(), 2);
  EXPECT_EQ(row_of(1), -8) << "while the keys are pending";
  EXPECT_EQ(call(nrtmig, plane, 1, IFERME, 0, 0.0), 8);

  int32_t number = 0;
  qor_trail_clear();
  // Number 0 makes the table choose minus the row number. Word 15 reports this and also lands in
  // the trail, though the write has succeeded.
  EXPECT_EQ(call(nrtcli, NUMCON, &number, 0.0), 15);
  EXPECT_EQ(number, -2);
  EXPECT_THAT(trail_records(), ElementsAre("NRTCLI 15"));
  EXPECT_THROW(stored(1), std::exception) << "while TMAT is pending";
  EXPECT_EQ(call(nrtcli, RVAL_CONT, 0, 2.25), 0);
  // A scalar is accepted once per row; the first value, 2.25, is the one read back below.
  EXPECT_EQ(call(nrtcli, RVAL_CONT, 0, 9.0), 8);
  EXPECT_EQ(call(nrtcli, ITYP_CONT2, 1, 0.0), 8) << "undeclared";
  // Ten user integers are declared, so the offsets run from 0 to 9.
  EXPECT_EQ(call(nrtcli, IUSER + 10, 1, 0.0), 6);
  EXPECT_EQ(call(nrtcli, RUSER, 0, 0.5), 0);
  // The tolerance was written during setup and belongs to the whole table, so no row can write it
  // again; 0.001 stays.
  EXPECT_EQ(call(nrtcli, TOL_TABLE, 0, 9.0), 8);
  EXPECT_EQ(call(nrtclh, RLISTE, 2, nullptr, list), 0);
  // ITYP_CONT1 is declared but holds one value per row, so writing it as a list gives 6, whereas
  // the undeclared ITYP2 gives 8.
  EXPECT_EQ(call(nrtcls, ITYP_CONT1, 4, square(1).icer.data(), nullptr), 6);
  EXPECT_EQ(call(nrtcls, ITYP2, 4, square(1).icer.data(), nullptr), 8);
  EXPECT_EQ(call(nrtclh, RLIENS, 2, nullptr, list), 8) << "after an element list";
  finish_row(square(2));

  EXPECT_EQ(real_of(RVAL_CONT, -2), 2.25);
  EXPECT_EQ(real_of(RUSER, -2), 0.5);
  EXPECT_EQ(real_of(TOL_TABLE, 0), 0.001);
  EXPECT_EQ(integer_of(ITYP_CONT1, -2), 0);
  EXPECT_THAT(reals_of(RLISTE, -2), ElementsAre(1.5, 2.5));
  EXPECT_EQ(integer_of(NB_LIENS, -2), 0);
}

TEST_F(Table, ANumberBeforeItsPlaneBlocksTheTable) {
  call(nrtcal, 0);
  EXPECT_EQ(call(nrtcli, NUMCON, 3, 0.0), 12);
  EXPECT_EQ(call(nrtmaz, 0), 8);
  // Writing the plane afterwards does not repair the row. It can be neither finished nor replaced
  // by a new one, so the table accepts no further rows.
  call(nrtcli, IPLAN_REF, plane, 0.0);
  EXPECT_THROW(finish_row({}), std::exception);
  EXPECT_EQ(call(nrtcal, 1), 8);
}

TEST_F(Table, ARowWithoutItsElementsCannotBeClosed) {
  begin_row(4, 1);
  call(nrtcli, IFERME, 1, 0.0);
  // A refused close leaves the row open, so the missing lists can still be written and the second
  // close succeeds.
  EXPECT_EQ(call(nrtmaz, 4), 8);
  const Shape shape = square(1);
  call(nrtcls, TMAT, 4, nullptr, shape.tmat.data());
  call(nrtcls, ICER, 4, shape.icer.data(), nullptr);
  EXPECT_EQ(call(nrtmaz, 4), 0);
  EXPECT_EQ(stored(1), shape);
  // ITYP is declared but was not written for this row, and reads as zeros.
  EXPECT_THAT(stored(1).ityp, ElementsAre(0, 0, 0, 0));
}

TEST_F(Table, CountsAndRowsFromOutsideAreChecked) {
  const Shape big = flower(40);
  int32_t out = 0;
  // No row is open yet, so there is nothing that a row value could be written to.
  EXPECT_EQ(call(nrtcli, IUSER, 1, 0.0), 4);
  EXPECT_EQ(call(nrtcal, -1), 6);
  begin_row(1, 1);
  EXPECT_EQ(call(nrtclh, RLISTE, -1, nullptr, big.tmat.data()), 6);
  EXPECT_EQ(call(nrtcls, TMAT, -1, nullptr, big.tmat.data()), 6);
  // The row was announced with one element, yet four are accepted. The length of the first list
  // then binds the others, so 40 codes give 19.
  EXPECT_EQ(call(nrtcls, TMAT, 4, nullptr, big.tmat.data()), 0) << "more than announced";
  EXPECT_EQ(call(nrtcls, ICER, 40, big.icer.data(), nullptr), 19);
  call(nrtcmi, ITYP, 4, &out);
  EXPECT_EQ(call(nrtcld, ITYP, 40, 1, 0.0), 19);
  finish_row(square(1));

  EXPECT_EQ(call(nrtciu, ITYP2), 8) << "after the first row";
  EXPECT_EQ(call(nrtdgen, IUSER, 20), 8);
  // With a single row stored, row 0 is below the range and gives 4, and row 2 is past the last one
  // and gives 5.
  EXPECT_EQ(call(nrtric, 0, &out, &out), 4);
  EXPECT_EQ(call(nrtric, 2, &out, &out), 5);
  EXPECT_EQ(call(nrtcoc, 2, &out), 5);
  EXPECT_EQ(call(nrtcmj, 2), 5);
  EXPECT_EQ(read_error(IPLAN_REF, 0, 0), 4);
  EXPECT_EQ(read_error(IGENER, 2, 0), 5);
  // TMAT is a list, so the scalar reader refuses it whatever row is named.
  EXPECT_EQ(read_error(TMAT, plane, 1), 6);
}

TEST_F(Table, DeclarationsAndDefaults) {
  int32_t value = 0;
  // The fixture has already declared this code, and a second declaration is refused.
  EXPECT_EQ(call(nrtciu, ITYP), 8);
  EXPECT_EQ(call(nrtciu, TMAT), 6);
  EXPECT_EQ(call(nrtdgen, IUSER, -1), 6);
  EXPECT_EQ(call(nrtrgen, IUSER, &value), 0);
  EXPECT_EQ(value, 10);
  call(nrtriq, ITYP2, &value);
  // An undeclared code answers 3 where a declared one, such as ITYP below, answers 2.
  EXPECT_EQ(value, 3);
  call(nrtrgen, RUSER, &value);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(call(nrtrgen, TMAT, &value), 6);

  const Shape shape = square(1);
  begin_row(4, 1);
  // The word depends on how far the row has come: 13 before TMAT is written, 8 after it. Only once
  // nrtcmi has been called for ITYP does the fill with one value succeed.
  EXPECT_EQ(call(nrtcld, ITYP, 4, 7, 0.0), 13);
  call(nrtcli, IFERME, 1, 0.0);
  call(nrtcls, TMAT, 4, nullptr, shape.tmat.data());
  EXPECT_EQ(call(nrtcld, ITYP, 4, 7, 0.0), 8);
  EXPECT_EQ(call(nrtcmi, ITYP, 4, &value), 0);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(call(nrtcld, ITYP, 4, 7, 0.0), 0);
  EXPECT_EQ(call(nrtmaz, 4), 8) << "ICER is missing";
  call(nrtcls, ICER, 4, shape.icer.data(), nullptr);
  EXPECT_EQ(call(nrtmaz, 4), 0);
  EXPECT_THAT(stored(1).ityp, ElementsAre(7, 7, 7, 7));
  call(nrtriq, ITYP, &value);
  EXPECT_EQ(value, 2);

  // nrtidb takes no error word, so it cannot go through call.
  nrtidb();
  EXPECT_EQ(call(nrtcdb, nullptr, nullptr, nullptr), 0);
}

TEST_F(Table, ADeletedTableRefusesEverything) {
  store(square(1), 1);
  EXPECT_EQ(call(nrtcde), 0);
  CallerList<int32_t> list;
  // Existence can still be asked without an error after deletion; the other routines tried here
  // answer 1.
  EXPECT_EQ(integer_of(IEXIST, 0), 0);
  // A second deletion is refused with a word and does no harm, which matters because TearDown
  // deletes again and ignores the word.
  EXPECT_EQ(call(nrtcde), 1);
  EXPECT_EQ(call(nrtcal, 1), 1);
  EXPECT_EQ(read_error(NB_ELEM, plane, 1), 1);
  EXPECT_EQ(call(nrtrit, ICER, 1, &list.count, &list.origin, nullptr, &list.index, &list.handle, &list.capacity), 1);
  EXPECT_EQ(call(nrtdcpq, 1, 1, 1), 1);
  EXPECT_EQ(call(nrtdcta, ITYP_CONT1, 0, 1), 1);
}

TEST_F(Table, RingsLinkTheRowsOfAPlane) {
  // Rows 1, 2, 5 and 6 lie in plane 9 and rows 3, 4 and 7 in plane 0, so the ring of plane 0 has
  // to skip rows 5 and 6.
  for (const int32_t in_plane : {9, 9, 0, 0, 9, 9, 0}) store(square(1), 0, in_plane);
  int32_t row = 0, at_end = 0;
  // Changing the generation and back makes the table forget which plane it found last, so the next
  // call has to search.
  call(nrtmbas, 2, &row);
  call(nrtmbas, 1, &row);
  EXPECT_EQ(call(nrtrip, 0, &row), 0);
  EXPECT_EQ(row, 3) << "plane 0 is a plane like any other";
  EXPECT_EQ(call(nrtrip, 5, &row), 2);
  EXPECT_EQ(integer_of(NB_CONT_PLAN, 0, 0), 2);

  const struct {
    int32_t from, next, is_last, previous, is_first;
  } cases[] = {{3, 4, 0, 3, 1}, {4, 7, 1, 3, 1}, {7, 3, 0, 4, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(call(nrtric, c.from, &row, &at_end), 0);
    EXPECT_EQ(std::pair(row, at_end), std::pair(c.next, c.is_last));
    EXPECT_EQ(call(nrtril, c.from, &row, &at_end), 0);
    EXPECT_EQ(std::pair(row, at_end), std::pair(c.previous, c.is_first));
  }
}

TEST_F(Table, PlaneZeroIsFoundOnANewTableToo) {
  int32_t row = 0, flag = 0;
  // The second round runs on a table created anew, where nothing remembered from the first may
  // answer for plane 0.
  for (int round = 0; round < 2; ++round) {
    store(square(1), 4, 0);
    store(square(2), 5, 0);
    EXPECT_EQ(call(nrtrip, 0, &row), 0);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(row_of(5, 0), 2);
    EXPECT_EQ(call(nrtric, 2, &row, &flag), 0);
    EXPECT_EQ(std::pair(row, flag), std::pair(1, 0));
    EXPECT_EQ(stored(4, 0), square(1));
    TearDown();
    SetUp();
  }
  store(square(1), 4, 7);
  // Only plane 7 has a row now, so plane 0 must be reported as absent, although it was the last
  // plane found before.
  EXPECT_EQ(call(nrtrip, 0, &row), 2);
}

TEST_F(Table, TheCursorDecidesBetweenRowsOfOneNumber) {
  // Number 5 is in rows 1, 3 and 6.
  for (const int32_t number : {5, 1, 5, 2, 3, 5, 4}) store(square(1), number);
  // From row 7 the next row is 1, a match. From row 6 the next holds 4, so the cursor's own row
  // answers. From row 4 neither row 5 nor row 4 matches, and the walk begins after row 1 and meets
  // row 3 first.
  for (const auto& [cursor, found] : {std::pair{7, 1}, {5, 6}, {6, 6}, {1, 1}, {4, 3}}) {
    call(nrtcmj, cursor);
    EXPECT_EQ(row_of(5), found) << "from row " << cursor;
  }
}

/// The rings as a caller sees them: each row is linked to the next row of its plane and generation, one cursor serves
/// every ring, and a lookup checks the row after the cursor, then the cursor's own, then walks the ring from its first
/// row, which it compares last. Only a cursor in the ring that is searched is heeded.
class RingWalk {
 public:
  void add(int32_t in_plane, int32_t number) {
    rows_.push_back({in_plane, number, generation_});
    // Storing a row also makes its plane the remembered one and puts the cursor on the new row, so
    // a following lookup starts there.
    remembered_ = in_plane;
    cursor_ = static_cast<int>(rows_.size());
  }
  void set_generation(int32_t generation) {
    generation_ = generation;
    // The first row of a plane differs between generations, so it must be searched again. The
    // cursor stays where it was until then.
    remembered_.reset();
  }
  void move_cursor(int row) { cursor_ = row; }

  /// The row, or minus the error word.
  int find(int32_t in_plane, int32_t number) {
    if (!enter(in_plane)) return -2;
    const int first = first_of(in_plane, generation_);
    // The cursor can lie in another ring although the plane is remembered, because move_cursor
    // accepts any row. enter must come first: it ensures that the cursor is a valid row number,
    // not the initial 0.
    const bool cursor_is_here = rows_[cursor_ - 1].plane == in_plane && rows_[cursor_ - 1].generation == generation_;
    if (cursor_is_here && number_of(link(cursor_)) == number) return cursor_ = link(cursor_);
    if (cursor_is_here && number_of(cursor_) == number) return cursor_;
    int row = first;
    // The cursor moves with each step, so a failed search leaves it on the first row. A ring of
    // one row links to itself and is compared once.
    do {
      row = cursor_ = link(row);
      if (number_of(row) == number) return row;
    } while (row != first);
    return -3;
  }

  /// The next row of the ring, as nrtric gives it.
  int next(int row) {
    if (!enter(rows_[row - 1].plane)) return -2;
    // The link follows the row's own generation, so a row of a hidden generation still leads along
    // its old ring, provided that its plane has a row in the present one.
    return cursor_ = link(row);
  }

 private:
  struct Row {
    int32_t plane, number, generation;
  };

  /// The first row of a plane is remembered; finding another one moves the cursor to it.
  bool enter(int32_t in_plane) {
    if (remembered_ == in_plane) return true;
    const int first = first_of(in_plane, generation_);
    if (first == 0) return false;
    remembered_ = in_plane;
    // This happens only when the plane changes; a lookup in the remembered plane keeps the cursor.
    cursor_ = first;
    return true;
  }
  int first_of(int32_t in_plane, int32_t generation) const {
    for (int row = 1; row <= std::ssize(rows_); ++row) {
      if (rows_[row - 1].plane == in_plane && rows_[row - 1].generation == generation) return row;
    }
    return 0;
  }
  // Scans for the next match instead of storing links, so the model shares no bookkeeping with the
  // table. Past the end it wraps to the first row of the ring, which exists because the row itself
  // belongs to it.
  int link(int row) const {
    const Row& of = rows_[row - 1];
    for (int next = row + 1; next <= std::ssize(rows_); ++next) {
      if (rows_[next - 1].plane == of.plane && rows_[next - 1].generation == of.generation) return next;
    }
    return first_of(of.plane, of.generation);
  }
  int32_t number_of(int row) const { return rows_[row - 1].number; }

  std::vector<Row> rows_;
  int32_t generation_ = 1;
  // Empty means that no plane is remembered. No plane number could serve for that, since 0 is a
  // valid plane.
  std::optional<int32_t> remembered_;
  int cursor_ = 0;
};

TEST_F(Table, LookupsAgreeWithAWalkAlongTheRing) {
  // The fixed seed repeats the same sequence, so a failing step can be reproduced.
  Random random{5};
  RingWalk walk;
  int32_t generation = 1;
  for (int step = 0; step < 4000; ++step) {
    SCOPED_TRACE(step);
    const int32_t in_plane = random.integer(0, 3);
    const int32_t number = random.integer(1, 12);
    const double what = random.real(0, 1);
    // The first step always stores, so that the draws from 1 to row_count() have a range. Four
    // planes and twelve numbers give 48 pairs per generation, so repeated numbers are frequent.
    if (what < 0.15 || step == 0) {
      store(square(1), number, in_plane);
      walk.add(in_plane, number);
    } else if (what < 0.25) {
      const int row = random.integer(1, row_count());
      int32_t next = 0, at_end = 0;
      const int32_t ier = call(nrtric, row, &next, &at_end);
      // Both sides give minus the error word on failure, so refusals are compared as well. ASSERT
      // stops at the first difference, after which the two cursors could no longer be compared.
      ASSERT_EQ(ier == 0 ? next : -ier, walk.next(row)) << "after row " << row;
    } else if (what < 0.35) {
      const int row = random.integer(1, row_count());
      ASSERT_EQ(call(nrtcmj, row), 0);
      walk.move_cursor(row);
    } else if (what < 0.37) {
      int32_t former = 0;
      // Alternates between two generations, because asking for the present one is refused with
      // 228.
      generation = generation == 1 ? 2 : 1;
      call(nrtmbas, generation, &former);
      walk.set_generation(generation);
    } else {
      ASSERT_EQ(row_of(number, in_plane), walk.find(in_plane, number)) << "plane " << in_plane << " number " << number;
    }
  }
}

TEST_F(Table, AListBlockGrowsToTwiceTheNeedAndIsReleasedOnFailure) {
  store(polygon({{0, 0}, {1, 0}, {2, 1}, {2, 2}, {1, 3}, {0, 3}, {-1, 1}}), 1);
  CallerList<double> list;
  EXPECT_EQ(call(nrtrit, TMAT, 1, &list.count, nullptr, &list.origin, &list.index, &list.handle, &list.capacity), 0);
  // The capacity counts elements, not doubles: 7 are needed and 14 reserved.
  EXPECT_EQ(std::pair(list.count, list.capacity), std::pair(7, 14));
  // 14 elements of five doubles make 70 values. The seventh element starts at index 30 with the x
  // of its point, -1.
  EXPECT_EQ(list.values(70)[30], -1);

  EXPECT_EQ(call(nrtris, plane, 2, TMAT, &list.count, nullptr, &list.origin, &list.index, &list.handle, &list.capacity),
            3);
  // The block filled by the first call is gone: a failed read resets the count, capacity and
  // handle instead of leaving old elements to be read.
  EXPECT_EQ(std::tuple(list.count, list.capacity, list.handle, list.index), std::tuple(0, 0, 0, 1));
  EXPECT_THAT(trail_records(), ElementsAre("NRTRIN 3", "NRTRIS 3"));
}

TEST_F(Table, RewritingChangesOneRowOnly) {
  for (int k = 1; k <= 3; ++k) store(square(k), k);
  const Shape other = square(9);
  EXPECT_EQ(call(nrtmig, plane, 2, IUSER + 5, 42, 0.0), 0);
  // A rewrite has to keep the row's length of four elements.
  EXPECT_EQ(call(nrtmis, plane, 2, TMAT, 3, nullptr, other.tmat.data()), 19);
  EXPECT_EQ(call(nrtmis, plane, 2, TMAT, 4, nullptr, other.tmat.data()), 0);
  EXPECT_EQ(call(nrtmis, plane, 2, ITYP2, 4, other.ityp.data(), nullptr), 8);
  EXPECT_EQ(call(nrtmig, plane, 2, NUMCON, 9, 0.0), 6);

  int32_t current = 0;
  // Makes row 1 the target of nrtcli again and gives the former target, which must be put back
  // afterwards.
  EXPECT_EQ(call(nrtcoc, 1, &current), 0);
  EXPECT_EQ(call(nrtcli, IUSER + 5, 41, 0.0), 0);
  EXPECT_EQ(call(nrtcoc, current, 0), 0);

  EXPECT_EQ(row_count(), 3);
  EXPECT_THAT(stored({1, 2, 3}), ElementsAre(square(1), other, square(3)));
  EXPECT_THAT((std::vector{integer_of(IUSER + 5, 1), integer_of(IUSER + 5, 2), integer_of(IUSER + 5, 3)}),
              ElementsAre(41, 42, 0));
}

TEST_F(Table, ReversalTakesTheAttributesAlongAndUndoesItself) {
  const Shape shape = rounded_rectangle(20, 10, 2);
  store(shape, 1);
  store({}, 2);
  // The elements and their attributes are reversed together, so 1 to 8 reads as 8 to 1. The empty
  // row 2 cannot be reversed and gives 7.
  EXPECT_EQ(call(nrtciv, 1, plane, 1), 0);
  EXPECT_EQ(stored(1), reversed(shape));
  EXPECT_THAT(stored(1).ityp, ElementsAre(8, 7, 6, 5, 4, 3, 2, 1));
  call(nrtciv, 1, plane, 1);
  EXPECT_EQ(stored(1), shape);
  EXPECT_EQ(call(nrtciv, 2, plane, 1), 6);
  EXPECT_EQ(call(nrtciv, 1, plane, 2), 7);
}

TEST_F(Table, NumbersCanBeExchanged) {
  for (int k = 1; k <= 3; ++k) store(square(k), k);
  // The numbers change places while the elements stay in their rows, so number 1 now finds
  // square(3). Exchanging a number with itself is accepted, and a missing one gives 3.
  EXPECT_EQ(call(nrtmnuc, plane, 1, 3), 0);
  EXPECT_EQ(call(nrtmnuc, plane, 2, 2), 0);
  EXPECT_EQ(call(nrtmnuc, plane, 2, 4), 3);
  EXPECT_THAT(stored({1, 2, 3}), ElementsAre(square(3), square(2), square(1)));
}

TEST_F(Table, ANewGenerationHidesTheOldOne) {
  store(square(1), 1);
  store(square(2), 2);
  int32_t former = 0;
  EXPECT_EQ(call(nrtmbas, 1, &former), 228);
  EXPECT_EQ(call(nrtmbas, 3, &former), 0);
  EXPECT_EQ(former, 1);
  // The plane has no row in generation 3, hence word 2. After the store below the plane is found
  // but number 2 is not, hence word 3.
  EXPECT_EQ(row_of(1), -2);
  store(square(3), 1);
  // Row numbers run on across generations: the hidden rows keep 1 and 2.
  EXPECT_EQ(row_of(1), 3);
  EXPECT_EQ(row_of(2), -3);
  // The generation is read by row, so the 3 passed in the place of the plane is the row number.
  EXPECT_EQ(integer_of(IGENER, 0, 3), 3);
  call(nrtmbas, 1, &former);
  EXPECT_EQ(stored(1), square(1));
}

TEST_F(Table, CompactionSparesTheOtherRows) {
  for (int k = 1; k <= 5; ++k) {
    store(numbered_shape(k), k);
    // Rows 3 and 5 get the value 3 and the others 5, so the rows to be emptied lie between rows
    // that must survive.
    call(nrtmig, plane, k, ITYP_CONT1, k == 3 || k == 5 ? 3 : 5, 0.0);
  }
  EXPECT_EQ(call(nrtdcta, IUSER + 2, 0, -2), 0);
  EXPECT_EQ(integer_of(IUSER + 2, 1), 0);
  EXPECT_EQ(call(nrtdcta, RVAL_CONT, 0, 0), 10);
  EXPECT_EQ(call(nrtdcpq, 2, 1, 1), 10);
  // The last two arguments are a range of rows: 3 to 2 is reversed and gives 4, and 1 to 6 goes
  // beyond the five rows and gives 5.
  EXPECT_EQ(call(nrtdcpq, 1, 3, 2), 4);
  EXPECT_EQ(call(nrtdcpq, 1, 1, 6), 5);

  // Rows whose value is 5 lose their elements and are marked 6. They remain in the table, so their
  // scalars can still be read while an element count gives 7.
  EXPECT_EQ(call(nrtdcta, ITYP_CONT1, 5, 6), 0);
  for (const int k : {1, 2, 4}) {
    EXPECT_EQ(read_error(NB_ELEM, plane, k), 7);
    EXPECT_EQ(integer_of(ITYP_CONT1, k), 6);
  }
  EXPECT_THAT(stored({3, 5}), ElementsAre(numbered_shape(3), numbered_shape(5)));
}

TEST_F(Table, TheTraceTellsWhatACompactionGains) {
  store(square(1), 1);
  call(ngzmod, 1);
  const std::string first = printed_by([] { call(nrtdcpq, 1, 1, 1); });
  // The first run has already removed the elements, so the second finds none in the same range.
  const std::string second = printed_by([] { call(nrtdcpq, 1, 1, 1); });
  // Tracing is switched off before the checks, so that it does not outlast the part that needs it.
  call(ngzmod, 0);
  // Four elements of 48 bytes with ITYP, out of the 400 that the first row reserved.
  EXPECT_THAT(first, testing::AllOf(HasSubstr("OCTETS GAGNES     192\n"), HasSubstr("RATIO / ALLOC            1.0000"),
                                    HasSubstr("TAILL APP. KLOC         19.2000")));
  EXPECT_THAT(second, HasSubstr("AUCUN ELEMENT ENTRE LES 2 CONTOURS"));
}

TEST_F(Table, LinkRecordsAreCheckedAndStoredAsBytes) {
  store(square(1), 1);
  store(square(2), 2, 8);
  const int32_t planes[] = {plane, 8};
  const struct {
    // Index 4 of 3 links gives 304, and the number 9, which is not stored, gives the lookup's word
    // 3.
    int32_t sense_a, a, type, sense_b, b, index, extras, error;
  } cases[] = {
      {1, 1, 2, -1, 2, 3, 0, 0},  {1, 1, 6, 1, 2, 1, 0, 302}, {1, 1, 1, 1, 2, 4, 0, 304}, {1, 9, 1, 1, 2, 1, 0, 3},
      {1, 1, 2, 0, 2, 1, 0, 315}, {0, 1, 4, 0, 2, 1, 0, 306}, {1, 1, 5, 0, 0, 1, 0, 315}, {0, 1, 5, 0, 0, 0, -1, 305},
  };
  for (const auto& c : cases)
    EXPECT_EQ(call(nrtcbv, planes, c.sense_a, c.a, c.type, c.sense_b, c.b, 3, c.index, c.extras), c.error);

  const double extras[] = {1, 2, 3, 4, 5, 6, 7};
  begin_row(4, 3);
  // The link must be written before finish_row, because it is refused once an element list is in
  // the row. A row takes one record, so the second call gives 8.
  EXPECT_EQ(call(nrtcbl, planes, -1, 1, 3, -1, 2, 9.5, 2, 1, 7, extras), 0);
  EXPECT_EQ(call(nrtcbl, planes, -1, 1, 3, -1, 2, 9.5, 2, 1, 0, extras), 8);
  finish_row(square(3));
  EXPECT_EQ(link_of(3), (Link{{plane, 8}, 3, {-1, -1}, {1, 2}, 2, 1, 0}));
  // Six doubles of the fixed record and seven extras make 13; link_of copies the six, and the last
  // extra is read as a plain list value.
  EXPECT_EQ(integer_of(NB_LIENS, 3), 13);
  EXPECT_EQ(reals_of(RLIENS, 3).back(), 7);
}

}  // namespace
}  // namespace qor::test
