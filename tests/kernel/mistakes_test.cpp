// What callers send to the kernel by mistake: broken numbers, counts of 0 and below, unknown codes, elements without
// length or radius. Each call ends, leaves no block behind, and the next sound call gives the right answer.
#include <limits>

#include "platform/work_memory.hpp"
#include "qor/kernel.h"
#include "support/support.hpp"

namespace qor::test {
namespace {

using Range = std::array<double, 2>;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

Shape with_real(Shape shape, int place, double value) {
  shape.tmat[place] = value;
  return shape;
}

Shape with_code(Shape shape, int element, int32_t code) {
  shape.icer[element - 1] = code;
  return shape;
}

/// A sound call whose answer is known: two squares meet at (10, 5) and (5, 10).
void expect_sound_intersections() {
  const Shape a = square(10), b = square(10, {5, 5});
  int32_t counts[3] = {}, flags = 0, ier = 0;
  double reals = 0;
  int64_t blocks[6] = {};
  ncsint(&a.n, a.tmat.data(), a.icer.data(), &b.n, b.tmat.data(), b.icer.data(), counts, &reals, &flags, blocks, &ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(counts[0], 2);
  detes8(&blocks[2]);
  detes8(&blocks[3]);
}

/// Every kernel road that takes a whole side, on `shape` with `n` elements.
void call_every_road(const Shape& shape, int32_t n) {
  const Shape sound = square(10, {3, 3});
  const Point p{5, 5};
  int32_t ier = 0, out = 0, flags[2] = {};
  double real = 0, record[5] = {};
  uint8_t byte = 0;

  {
    int32_t counts[3] = {}, flag_origin = 0;
    double origin = 0;
    int64_t blocks[6] = {};
    ncsint(&n, shape.tmat.data(), shape.icer.data(), &sound.n, sound.tmat.data(), sound.icer.data(), counts, &origin,
           &flag_origin, blocks, &ier);
    ncsint(&sound.n, sound.tmat.data(), sound.icer.data(), &n, shape.tmat.data(), shape.icer.data(), counts, &origin,
           &flag_origin, blocks, &ier);
    ncwint(Range{-1, 2.5}.data(), shape.tmat.data(), shape.icer.data(), Range{1, -5}.data(), sound.tmat.data(),
           sound.icer.data(), counts, &origin, &flag_origin, blocks, &ier);
    detes8(&blocks[2]);
    detes8(&blocks[3]);
  }
  cnpconi(p.data(), &n, shape.tmat.data(), shape.icer.data(), &out, &ier);
  lhjpda(in(0), p.data(), &n, shape.tmat.data(), shape.icer.data(), &real, &out, record, flags, &ier);
  ncjplr(p.data(), &n, shape.tmat.data(), shape.icer.data(), &out, &flags[0], &real, &ier);
  double gap = 0.001;
  ncsori(&n, shape.tmat.data(), shape.icer.data(), &gap, &out, &flags[0], &ier);
  ncsmwi(&n, shape.tmat.data(), shape.icer.data(), &out, &ier);
  cnkjoi(in(1), &n, shape.tmat.data(), shape.icer.data(), in(0.001));
  {
    Shape copy = shape;
    cnkdir(&n, copy.tmat.data(), copy.icer.data(), &byte, &ier);
    std::vector<uint8_t> arcs(copy.icer.size()), convex(copy.icer.size()), along(copy.icer.size());
    for (std::size_t i = 0; i < arcs.size(); ++i) arcs[i] = copy.icer[i] == 2 ? 0xFF : 0;
    cnkonv(&n, copy.tmat.data(), arcs.data(), convex.data(), along.data(), &byte, &out, &ier);
  }
  {
    Shape copy = shape;
    int32_t m = n;
    cnkntt(&m, copy.tmat.data(), copy.icer.data(), in(0.01));
  }
  {
    CallerBlock<double> samples;
    int32_t capacity = 0;
    ncwiaho(in(0.5), &n, shape.tmat.data(), shape.icer.data(), &out, &samples.origin, &samples.index, &samples.handle,
            &capacity, &ier);
  }
  {
    CallerSide side(sound);
    ncsins(in(0), &n, shape.tmat.data(), shape.icer.data(), shape.ityp.data(), in(2), &side.n, side.tmat, side.icer,
           side.ityp, side.idx, side.handles, &side.cap, &ier);
    ncwcop(in(0), Range{1.5, 3.5}.data(), &n, shape.tmat.data(), shape.icer.data(), shape.ityp.data(), &side.n,
           side.tmat, side.icer, side.ityp, side.idx, side.handles, &side.cap, &ier);
    ncsext(in(0), in(3), in(5.0), &side.n, side.tmat, side.icer, side.ityp, side.idx, side.handles, &side.cap, &ier);
    ncwrelb(in(2), Range{3.5, 1.5}.data(), &side.n, side.tmat, side.icer, side.ityp, side.idx, side.handles, &side.cap,
            &ier);
  }
  {
    CallerSide copy;
    ncwcob(in(0), in(0), in(-1), Range{3.5, 1.25}.data(), Range{0.001, 1e-6}.data(), &n, shape.tmat.data(),
           shape.icer.data(), shape.ityp.data(), &copy.n, copy.tmat, copy.icer, copy.ityp, copy.idx, copy.handles,
           &copy.cap, &ier);
  }
  {
    CallerSide own(shape);
    own.n = std::min(own.n, n);
    ncwrelb(in(1), Range{1.5, 2.5}.data(), &own.n, own.tmat, own.icer, own.ityp, own.idx, own.handles, &own.cap, &ier);
  }
}

TEST(Mistakes, EndAndLeaveTheNextCallSound) {
  const Shape box = square(10);
  const struct {
    const char* name;
    Shape shape;
  } cases[] = {
      {"a NaN corner", with_real(box, 2, nan)},
      {"an infinite corner", with_real(box, 0, infinity)},
      {"a NaN angle", with_real(rounded_rectangle(40, 20, 5), 5 * 1 + 3, nan)},
      {"an infinite radius", with_real(circle(5), 2, infinity)},
      {"arcs without radius", shape_of({arc({0, 0}, 0, 0, pi), arc({0, 0}, 0, pi, 2 * pi), segment({0, 0}, {1, 0})})},
      {"a negative radius", with_real(circle(5), 2, -5)},
      {"unknown codes", with_code(with_code(box, 2, 9), 3, -1)},
      {"elements without length", polygon({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}})},
      {"a figure of eight", polygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}})},
      {"an open side", polyline({{0, 0}, {10, 0}, {10, 10}})},
      {"far away", translated(box, {1e6, -1e6})},
      {"huge numbers", scaled(box, 1e300)},
  };
  const int blocks = live_blocks();
  for (const auto& c : cases) {
    for (const int32_t n : {c.shape.n, 0, -3, std::numeric_limits<int32_t>::min()}) {
      call_every_road(c.shape, n);
      EXPECT_EQ(live_blocks(), blocks) << c.name << ", n = " << n;
      expect_sound_intersections();
    }
  }
}

TEST(Mistakes, AnEmptySideGetsItsErrorWord) {
  const Shape box = square(10);
  const Point p{5, 5};
  for (const int32_t n : {0, -3}) {
    int32_t ier = 0, out = 7, flags[2] = {};
    double real = 0, record[5] = {}, gap = 0.001;
    EXPECT_EQ(lhjpda(in(0), p.data(), &n, box.tmat.data(), box.icer.data(), &real, &out, record, flags, &ier), 1);
    EXPECT_EQ(ier, 23);
    EXPECT_EQ(ncjplr(p.data(), &n, box.tmat.data(), box.icer.data(), &out, &flags[0], &real, &ier), 1);
    EXPECT_EQ(ier, 23);
    EXPECT_EQ(ncsmwi(&n, box.tmat.data(), box.icer.data(), &out, &ier), 1);
    EXPECT_EQ(ier, 1);
    ncsafs(&n, box.tmat.data(), box.icer.data(), &gap, &out, &ier);
    EXPECT_EQ(ier, 228);
    ncsori(&n, box.tmat.data(), box.icer.data(), &gap, &out, &flags[0], &ier);
    EXPECT_EQ(std::pair(ier, out), std::pair(228, 0));
    cnpconi(p.data(), &n, box.tmat.data(), box.icer.data(), &out, &ier);
    EXPECT_EQ(std::pair(ier, out), std::pair(0, 1)) << "outside";
  }
}

}  // namespace
}  // namespace qor::test
