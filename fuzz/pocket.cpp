// A whole pocketing request as a fuzzer drives it: bytes choose the strategy, perhaps an imposed start point and one
// absurd real option, and a pocket of segments and arcs with up to three islands, or raw numbers and codes.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "bytes.hpp"
#include "qor/pocketing.h"

namespace {

constexpr double pi = std::numbers::pi;

struct Contours {
  std::vector<int32_t> counts;
  std::vector<double> tmat;
  std::vector<int32_t> icer;

  void add(const double (&row)[5], int32_t code) {
    tmat.insert(tmat.end(), std::begin(row), std::end(row));
    icer.push_back(code);
  }
};

void write_integer(int32_t option, int32_t value) {
  int32_t ier = 0;
  nrhwihs(&option, &value, &ier);
}

void write_real(int32_t option, double value) {
  int32_t ier = 0;
  nrhwrhs(&option, &value, &ier);
}

/// A tool of 10, steps of 4, corners of 1, inward and counter-clockwise, no imposed start.
void write_baseline() {
  const int32_t integers[][2] = {{1, 1},  {4, 1},  {6, 2},  {7, 1},  {8, 2},  {17, 2}, {18, 1},
                                 {19, 2}, {22, 1}, {34, 0}, {35, 0}, {38, 2}, {39, 1}, {50, 0},
                                 {51, 0}, {52, 0}, {53, 0}, {54, 0}, {55, 0}};
  const struct {
    int32_t option;
    double value;
  } reals[] = {{2, 10},   {3, 10},   {4, 10},   {5, 0},       {6, 1},     {7, 0},    {8, 0},    {9, 0},
               {10, 1},   {11, 0},   {12, 0},   {13, 0},      {25, 0.01}, {26, 4},   {27, 0.5}, {28, 4},
               {29, 0.5}, {33, 0.5}, {34, 0.5}, {37, 1},      {38, 0},    {39, 2},   {40, 0.5}, {41, 0.1},
               {42, 0.1}, {43, pi},  {44, 2},   {49, pi / 6}, {50, 1},    {51, 0.5}, {65, 0},   {66, 0},
               {67, 0},   {68, 0},   {76, 2},   {83, 0},      {84, 0}};
  for (const auto& [option, value] : integers) write_integer(option, value);
  for (const auto& [option, value] : reals) write_real(option, value);
}

/// A byte's idea of a length or an angle: mostly a share of the usual value, sometimes one that makes no sense.
double odd_value(uint8_t byte, double usual) {
  switch (byte % 16) {
    case 0: return 0;
    case 1: return -1;
    case 2: return NAN;
    case 3: return INFINITY;
    case 4: return 1e9;
    case 5: return 1e-9;
    default: return usual * (0.1 + (byte >> 4) / 8.0);  // the high half of the byte, 0 to 15
  }
}

/// A closed contour round a centre, counter-clockwise or not, each edge a segment or an arc that bulges by a byte.
void add_polygon(Bytes& bytes, Contours& out, double cx, double cy, double size, bool clockwise) {
  struct Vertex {
    double x, y;
    uint8_t bulge;
  };
  const int count = 2 + bytes.next() % 9;
  std::vector<Vertex> vertices;
  for (int k = 0; k < count; ++k) {
    const double angle = (clockwise ? -2 : 2) * pi * (k + (bytes.next() - 128) / 400.0) / count;
    const double reach = size * (0.3 + bytes.next() / 255.0);
    vertices.push_back({cx + reach * std::cos(angle), cy + reach * std::sin(angle), bytes.next()});
  }
  out.counts.push_back(count);
  for (int k = 0; k < count; ++k) {
    const Vertex& from = vertices[k];
    const Vertex& to = vertices[(k + 1) % count];
    const double sweep = from.bulge < 128 ? 0 : (from.bulge - 192) / 64.0 * 0.95 * pi;
    const double chord = std::hypot(to.x - from.x, to.y - from.y);
    if (sweep == 0 || chord == 0) {
      out.add({from.x, from.y, to.x, to.y, 0}, 1);
      continue;
    }
    // The centre lies on the perpendicular bisector, on the left of the chord for a counter-clockwise arc.
    const double radius = chord / (2 * std::sin(std::abs(sweep) / 2));
    const double rise = std::copysign(radius * std::cos(sweep / 2), sweep);
    const double x = (from.x + to.x) / 2 - rise * (to.y - from.y) / chord;
    const double y = (from.y + to.y) / 2 + rise * (to.x - from.x) / chord;
    double start = std::atan2(from.y - y, from.x - x);
    if (start < 0) start += 2 * pi;
    const double end = start + sweep;
    const double shift = end < 0 ? 2 * pi : 0;
    out.add({x, y, radius, start + shift, end + shift}, 2);
  }
}

/// Whatever the bytes say, codes included.
void add_raw(Bytes& bytes, Contours& out) {
  const int count = 1 + bytes.next() % 8;
  out.counts.push_back(count);
  for (int k = 0; k < count; ++k) {
    double row[5];
    for (double& value : row) value = bytes.real();
    out.add(row, bytes.next() % 8);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool has_table = false;
  int32_t ier = 0;
  if (!has_table) {
    int32_t created = 0;
    nrhcia(&created, &ier);
    has_table = true;
  }
  Bytes bytes{data, size};
  nrhsqit(&ier);
  const double scale = 10000;
  nrhtoli(&scale);
  write_baseline();

  // The bits of the first byte: outward or inward, side finish, method, how passes are chosen, sense, a start point.
  const uint8_t strategy = bytes.next();
  const bool inward = (strategy & 1) != 0;
  write_integer(8, inward ? 2 : 1);
  write_integer(19, 1 + (strategy >> 1 & 1));
  write_integer(38, 1 + (strategy >> 2 & 1));
  write_integer(39, 1 + (strategy >> 3 & 1));
  write_integer(6, 1 + (strategy >> 4 & 1));
  if ((strategy & 0x20) != 0) {
    write_integer(inward ? 34 : 35, 2);
    write_real(inward ? 65 : 67, (bytes.next() - 128) / 2.0);
    write_real(inward ? 66 : 68, (bytes.next() - 128) / 2.0);
  }
  if (const uint8_t odd = bytes.next(); (odd & 0x80) != 0) {
    const int32_t lengths_and_angles[] = {2, 3, 25, 26, 27, 37, 39, 40, 44, 49, 50, 51, 76};
    write_real(lengths_and_angles[odd % 13], odd_value(bytes.next(), 4));
  }

  Contours pocket;
  if (bytes.next() < 16) {
    add_raw(bytes, pocket);
  } else {
    add_polygon(bytes, pocket, 0, 0, 50, false);
    for (int islands = bytes.next() % 4; islands > 0; --islands) {
      const double x = (bytes.next() - 128) / 4.0, y = (bytes.next() - 128) / 4.0;
      add_polygon(bytes, pocket, x, y, 3 + bytes.next() / 20.0, true);
    }
  }
  const auto count = static_cast<int32_t>(pocket.counts.size());
  nrhsgei(&count, pocket.counts.data(), pocket.tmat.data(), pocket.icer.data(), &ier);
  if (ier == 0) nrhsspi(&ier);

  // The next request starts afresh: nothing of this one may be left.
  write_integer(1, 1);
  write_integer(22, 1);
  nrhsqit(&ier);
  return 0;
}
