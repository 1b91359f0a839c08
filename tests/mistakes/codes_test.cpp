// Element codes outside 1 to 5, which no routine can say whether to read as a segment or an arc: every offset and
// boolean refuses them before it reads an element, and the next sound call is right.
#include "booleans/driving.hpp"
#include "offsets/offset_calls.hpp"
#include "support/support.hpp"

namespace qor::test {
namespace {

const int32_t unknown_codes[] = {0, 6, 7, -3, 99};

Shape with_code(Shape shape, int element, int32_t code) {
  shape.icer[element - 1] = code;
  return shape;
}

int32_t combined_by_ncbool(const Shape& a, const Shape& b) {
  CallerSide side(a, 100);
  int32_t ier = 0;
  ncbool(in(0), &b.n, b.tmat.data(), b.icer.data(), b.ityp.data(), &side.n, side.tmat, side.icer, side.ityp, side.idx,
         side.handles, &side.cap, &ier);
  return ier;
}

TEST(UnknownCodes, AreRefusedByEveryOffsetAndBoolean) {
  const Shape plate = rectangle(100, 60);
  const Shape hole = reversed(square(10, {20, 20}));
  const struct {
    const char* routine;
    std::function<int32_t(const Shape&)> call;
    int32_t word;
  } routines[] = {
      {"nmoff1", [](const Shape& s) { return by_nmoff1(s, 5).ier; }, 228},
      {"nroff1", [](const Shape& s) { return by_nroff1(s, 5).ier; }, 228},
      {"rhoffc", [](const Shape& s) { return by_driver(rhoffc, s, 5).ier; }, 228},
      {"rhoff2", [](const Shape& s) { return by_driver(rhoff2, s, 5).ier; }, 228},
      {"ncgaof", [](const Shape& s) { return by_ncgaof(s, 5).ier; }, 8228},
      {"ncgaiof", [](const Shape& s) { return by_ncgaiof(s, 5).ier; }, 8228},
      {"ncbool with A", [&](const Shape& s) { return combined_by_ncbool(s, hole); }, 228},
      {"ncbool with B", [&](const Shape& s) { return combined_by_ncbool(hole, s); }, 228},
      {"rhciz1, the zone", [&](const Shape& s) { return zone_boolean({s}, {hole}).ier; }, 31},
      {"rhciz1, an island",
       [&](const Shape& s) {
         return zone_boolean({square(200, {-50, -50})}, {reversed(s)}).ier;
       },
       31},
  };
  for (const auto& r : routines) {
    const int32_t sound = r.call(plate);
    EXPECT_EQ(sound, 0) << r.routine;
    for (const int32_t code : unknown_codes) {
      for (const int element : {1, 2, 4}) {
        EXPECT_EQ(r.call(with_code(plate, element, code)), r.word) << r.routine << ", code " << code;
      }
      EXPECT_EQ(r.call(plate), sound) << r.routine << " after code " << code;
    }
  }
}

TEST(UnknownCodes, AnOffsetNoLongerReadsASegmentAsAnArc) {
  // The right side of the rectangle, read as an arc, gave one piece: an arc of radius 105 about (100, 0).
  const Shape plate = rectangle(100, 60);
  const Offset refused = by_nmoff1(with_code(plate, 2, 0), 5);
  EXPECT_EQ(refused.result, 1);
  EXPECT_EQ(refused.ier, 228);
  EXPECT_THAT(refused.pieces, testing::IsEmpty());
  EXPECT_THAT(by_nmoff1(plate, 5).pieces, HasPiecesOfArea(1, 90 * 50));
  // The codes that offsets make themselves are taken, as those of the contour that they stand for.
  Shape made_by_an_offset = plate;
  made_by_an_offset.icer = {5, 5, 5, 5};
  EXPECT_THAT(by_nmoff1(made_by_an_offset, 5).pieces, HasPiecesOfArea(1, 90 * 50));
}

}  // namespace
}  // namespace qor::test
