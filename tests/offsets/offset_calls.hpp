// The whole offsets as a caller makes them, and the blocks that they come back in.
#pragma once

#include <vector>

#include "qor/offsets_booleans.h"
#include "support/caller.hpp"
#include "support/shapes.hpp"

namespace qor::test {

/// A square of 100 with a chamber of 60, which a mouth 10 wide connects with the outside.
inline Shape flask() {
  // The walls are 20 thick. An offset to the right, which is outwards here, closes the mouth once
  // it exceeds 5 and cuts the chamber off, which in turn lasts to just under 30.
  return polygon({{0, 0},
                  {100, 0},
                  {100, 100},
                  {55, 100},
                  {55, 80},
                  {80, 80},
                  {80, 20},
                  {20, 20},
                  {20, 80},
                  {45, 80},
                  {45, 100},
                  {0, 100}});
}

/// What an offset gave.
struct Offset {
  std::vector<Shape> pieces;
  int32_t ier = -1;
  // The return value of `nmoff1`; the other helpers here leave it at 0.
  int32_t result = 0;
};

// The index counts from the caller's own variable, so `origin` must be the very array that was
// passed to the routine, and the pointer is of use only while the block is held.
inline int32_t* integers_at(const int32_t* origin, int64_t index) {
  return static_cast<int32_t*>(qor_work_array(origin, QOR_KIND_INT32, index));
}
inline double* reals_at(const double* origin, int64_t index) {
  return static_cast<double*>(qor_work_array(origin, QOR_KIND_REAL, index));
}

inline Offset by_nmoff1(const Shape& source, double distance, int32_t corner_flag = 1, double chord_tolerance = 0.001) {
  // A single profile is described by its bounds, from element 0 up to `source.n`.
  const int32_t bounds[] = {0, source.n};
  PieceArrays out;
  Offset offset;
  offset.result =
      nmoff1(&distance, nullptr, &corner_flag, &chord_tolerance, in(1), bounds, source.tmat.data(), source.icer.data(),
             &out.count, out.bounds, out.tmat, out.icer, out.idx, out.handles, &offset.ier);
  offset.pieces = out.pieces();
  return offset;
}

inline Offset by_nroff1(const Shape& source, double distance, int32_t mode = 1, double tolerance = 0.001) {
  const int32_t bounds[] = {0, source.n};
  PieceArrays out;
  Offset offset;
  nroff1(&distance, nullptr, &mode, &tolerance, in(1), bounds, source.tmat.data(), source.icer.data(), &out.count,
         out.bounds, out.tmat, out.icer, out.idx, out.handles, &offset.ier);
  offset.pieces = out.pieces();
  return offset;
}

/// Through `rhoffc` or `rhoff2`.
inline Offset by_driver(decltype(&rhoffc) driver, Shape source, double distance, int32_t closed = 1,
                        int32_t corner_flag = 1, double chord_tolerance = 0.001) {
  // The driver gets a copy of the source, so whatever it writes there does not reach the caller.
  PieceArrays out;
  Offset offset;
  driver(nullptr, &corner_flag, &distance, &chord_tolerance, &closed, &source.n, source.tmat.data(), source.icer.data(),
         &out.count, out.bounds, out.tmat, out.icer, out.idx, out.handles, &offset.ier);
  offset.pieces = out.pieces();
  return offset;
}

/// The variables for the pieces of a profile.
struct ProfileArrays {
  // Negative until a routine writes it; `pieces` looks at it before it uses an index.
  int32_t count = -1;
  int32_t bounds[1] = {};
  double tmat[1] = {};
  int32_t icer[1] = {};
  int32_t ityp[1] = {};
  int64_t words[16] = {};  ///< handle, index, capacity and used count of each block

  ProfileArrays() = default;
  // A copy would release the same handles again, and the indices count from the arrays of this
  // very object, so they would lead astray from another one.
  ProfileArrays(const ProfileArrays&) = delete;
  ProfileArrays& operator=(const ProfileArrays&) = delete;
  ~ProfileArrays() {
    // One handle opens each group of four words: bounds, rows, codes, attributes.
    for (const int handle : {0, 4, 8, 12}) detes8(&words[handle]);
  }

  std::vector<Shape> pieces() const {
    if (count < 1) return {};
    return split(count, integers_at(bounds, words[1]), reals_at(tmat, words[5]), integers_at(icer, words[9]),
                 integers_at(ityp, words[13]));
  }
};

inline Offset by_ncgaof(const Shape& profile, double distance, int32_t mode = 1, double tolerance = 0.001) {
  ProfileArrays out;
  Offset offset;
  ncgaof(&profile.n, profile.tmat.data(), profile.icer.data(), profile.ityp.data(), &mode, &distance, &tolerance,
         &out.count, out.bounds, out.tmat, out.icer, out.ityp, out.words, &offset.ier);
  // The pieces must be read before `out` goes out of scope, as its destructor releases the blocks.
  offset.pieces = out.pieces();
  return offset;
}

inline Offset by_ncgaiof(Shape profile, double distance, int32_t mode = 1) {
  ProfileArrays out;
  Offset offset;
  ncgaiof(&mode, &profile.n, profile.tmat.data(), profile.icer.data(), profile.ityp.data(), &distance, &out.count,
          out.bounds, out.tmat, out.icer, out.ityp, out.words, &offset.ier);
  offset.pieces = out.pieces();
  return offset;
}

}  // namespace qor::test
