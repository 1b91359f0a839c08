// The boolean of two contours, and a zone less an island, as a fuzzer drives them: bytes become two contours, on a
// coarse grid so that edges and vertices coincide, or as raw numbers and codes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "bytes.hpp"
#include "qor/kernel.h"
#include "qor/offsets_booleans.h"
#include "qor/platform.h"

namespace {

struct Contour {
  std::vector<double> tmat;
  std::vector<int32_t> icer;
  std::vector<int32_t> ityp;

  int32_t size() const { return static_cast<int32_t>(icer.size()); }
  void add(const double (&row)[5], int32_t code) {
    tmat.insert(tmat.end(), std::begin(row), std::end(row));
    icer.push_back(code);
    ityp.push_back(size());
  }
};

constexpr double grid = 5;
constexpr double pi = std::numbers::pi;

/// A closed contour through vertices on the grid, each edge a segment or an arc that bulges by a byte.
Contour on_grid(Bytes& bytes, int count) {
  struct Vertex {
    double x, y;
    uint8_t bulge;
  };
  std::vector<Vertex> vertices;
  for (int k = 0; k < count; ++k) {
    const double x = grid * (bytes.next() % 9);
    const double y = grid * (bytes.next() % 9);
    vertices.push_back({x, y, bytes.next()});
  }
  Contour contour;
  if (count == 1) {
    const double radius = grid * (1 + vertices[0].bulge % 4);
    contour.add({vertices[0].x, vertices[0].y, radius, 0, 2 * pi}, 2);
    return contour;
  }
  for (int k = 0; k < count; ++k) {
    const Vertex& from = vertices[k];
    const Vertex& to = vertices[(k + 1) % count];
    const double sweep = from.bulge < 128 ? 0 : (from.bulge - 192) / 64.0 * 0.95 * pi;
    const double chord = std::hypot(to.x - from.x, to.y - from.y);
    if (sweep == 0 || chord == 0) {
      contour.add({from.x, from.y, to.x, to.y, 0}, 1);
      continue;
    }
    // The centre lies on the perpendicular bisector, on the left of the chord for a counter-clockwise arc.
    const double radius = chord / (2 * std::sin(std::abs(sweep) / 2));
    const double rise = std::copysign(radius * std::cos(sweep / 2), sweep);
    const double cx = (from.x + to.x) / 2 - rise * (to.y - from.y) / chord;
    const double cy = (from.y + to.y) / 2 + rise * (to.x - from.x) / chord;
    double start = std::atan2(from.y - cy, from.x - cx);
    if (start < 0) start += 2 * pi;
    const double end = start + sweep;
    const double shift = end < 0 ? 2 * pi : 0;
    contour.add({cx, cy, radius, start + shift, end + shift}, 2);
  }
  return contour;
}

/// Whatever the bytes say, codes included.
Contour raw(Bytes& bytes, int count) {
  Contour contour;
  for (int k = 0; k < count; ++k) {
    double row[5];
    for (double& value : row) value = bytes.real();
    contour.add(row, bytes.next() % 8);
  }
  return contour;
}

/// A work block of `count` values holding `values`; null when it cannot be had.
template <class T>
T* block_of(const std::vector<T>& values, T* origin, int64_t& index, int32_t& handle) {
  const int32_t kind = sizeof(T) == 8 ? QOR_KIND_REAL : QOR_KIND_INT32;
  const auto count = static_cast<int32_t>(values.size());
  if (altes(origin, &kind, &count, &index, &handle) != 0) return nullptr;
  return std::ranges::copy(values, static_cast<T*>(qor_work_array(origin, kind, index))).out;
}

void combine_contours(const Contour& a, const Contour& b, int32_t no_ityp_flag) {
  int32_t na = a.size(), capacity = na;
  double tmat[1];
  int32_t icer[1], ityp[1];
  int64_t idx[3] = {};
  int32_t handles[3] = {};
  if (block_of(a.tmat, tmat, idx[0], handles[0]) && block_of(a.icer, icer, idx[1], handles[1]) &&
      block_of(a.ityp, ityp, idx[2], handles[2])) {
    const int32_t nb = b.size();
    int32_t ier = -1;
    ncbool(&no_ityp_flag, &nb, b.tmat.data(), b.icer.data(), b.ityp.data(), &na, tmat, icer, ityp, idx, handles,
           &capacity, &ier);
  }
  for (int32_t& handle : handles) detes(&handle);
}

/// A as a zone, less B as its island.
void combine_zone(const Contour& a, const Contour& b, int32_t keep_start) {
  int32_t bounds[1], ityp[1], icer[1];
  double tmat[1];
  int64_t idx[4] = {};
  int32_t handles[4] = {};
  if (block_of(std::vector{0, a.size()}, bounds, idx[0], handles[0]) && block_of(a.ityp, ityp, idx[1], handles[1]) &&
      block_of(a.tmat, tmat, idx[2], handles[2]) && block_of(a.icer, icer, idx[3], handles[3])) {
    const int32_t first = 1, island_count = 1, island_bounds[] = {0, b.size()};
    int32_t last = 1, start_contour = 0, ier = -1;
    rhciz1(bounds, &first, &last, ityp, tmat, icer, idx, handles, island_bounds, &island_count, b.ityp.data(),
           b.tmat.data(), b.icer.data(), &keep_start, &start_contour, &ier);
  }
  for (int32_t& handle : handles) detes(&handle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes bytes{data, size};
  const uint8_t form = bytes.next();
  const int count_a = bytes.next() % 12 + 1;
  const int count_b = bytes.next() % 12 + 1;
  const bool is_raw = (form & 1) != 0;
  const Contour a = is_raw ? raw(bytes, count_a) : on_grid(bytes, count_a);
  const Contour b = is_raw ? raw(bytes, count_b) : on_grid(bytes, count_b);

  cnitol(std::array{10000.0}.data());
  // The other bits choose the road: the boolean of two contours with or without attributes, or a zone less an island
  // that keeps its start or not.
  const bool option = (form & 2) != 0;
  if ((form & 4) == 0) {
    combine_contours(a, b, option ? -1 : 0);
  } else {
    combine_zone(a, b, option ? 0 : -1);
  }
  return 0;
}
