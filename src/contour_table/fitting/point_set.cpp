/*
 * Writes point sets into a word buffer and reads them back as a classified string. Writing starts
 * with room for the header, appends the records and fills the header in last, when the length and
 * record count are known. Reading goes from record to record by their stated lengths, drops
 * repeated points, and then merges stairs before it classifies, since merging moves and renumbers
 * points.
 */
#include "contour_table/fitting/point_set.hpp"

#include <cstring>
#include <limits>

#include "contour_table/fitting/classification.hpp"
#include "contour_table/fitting/stairs.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

constexpr int set_header_words = 3;
constexpr int record_header_words = 2;
constexpr int words_per_point = 3;
// The header is copied as one block, so its six integers must fill the three words exactly.
static_assert(sizeof(PointSetHeader) == set_header_words * sizeof(double));

using IntegerPair = std::array<int32_t, 2>;

template <class Word>
void put(PointSetBuffer& buffer, const Word& word) {
  static_assert(sizeof word == sizeof(double));
  // There is no check for room here: `append_record` reserves the whole record before the first
  // word is put.
  std::memcpy(buffer.words.data() + buffer.used++, &word, sizeof word);
}

/// Takes words in turn, and never one from outside the set.
class WordReader {
 public:
  WordReader(const double* set, int32_t length, int64_t position) : set_{set}, length_{length}, position_{position} {}

  template <class Word>
  Word take() {
    if (position_ < 0 || position_ >= length_) fail(fit_error::bad_set_length);
    Word word;
    // The bytes are copied because a word may hold a pair of integers or floats instead of a
    // double.
    std::memcpy(&word, set_ + position_++, sizeof word);
    return word;
  }

 private:
  const double* set_;
  int32_t length_;
  int64_t position_;
};

/// Whether the point repeats one of the string. Fails when it does so from a record of another type.
bool repeats(const PointString& string, int number, Point p, RecordType type) {
  const Vec2 apart = p - string.points()[number];
  if (!(std::abs(apart.x) < tol(TOL_PARAM) && std::abs(apart.y) < tol(TOL_PARAM))) return false;
  if (type != string[number].type) fail(fit_error::coincident_points);
  return true;
}

void read_point(WordReader& words, RecordType type, PointString& string) {
  const auto [code, has_attributes] = words.take<IntegerPair>();
  // Braces evaluate from left to right, so x is taken before y. As arguments in parentheses the
  // two reads could change places.
  const Point p{words.take<double>(), words.take<double>()};
  PointMarks marks{type, TangentCode{code}};
  if (has_attributes != 0) {
    const auto [first, second] = words.take<IntegerPair>();
    if (first < 1 || second < 1) fail(fit_error::bad_attributes);
    marks.first_attribute = first;
    marks.second_attribute = second;
    marks.before = marks.after = PointKind::curved;
  }
  if (marks.code != TangentCode::none) marks.angles = words.take<AnglePair>();
  // Tested only after all the point's words are taken, since the next point starts right behind
  // them. Of repeated points the first keeps its marks.
  if (string.size() == 0 || !repeats(string, string.size(), p, type)) string.push_back(p, marks);
}

/// Gives the record's length.
int32_t read_record(WordReader words, PointString& string) {
  const RecordType type{words.take<IntegerPair>()[1]};
  const auto [count, length] = words.take<IntegerPair>();
  if (count < 1) fail(fit_error::too_few_points);
  // Records that overlap would give more points than the set's length promises.
  if (length < record_header_words + int64_t{words_per_point} * (count - 1)) fail(fit_error::bad_set_length);
  // The last point stays unread, because the next record starts with it: a count of 5 gives 4
  // points. Reading it as well would fail in `repeats` where the record type changes.
  for (int k = 1; k < count; ++k) read_point(words, type, string);
  // The caller moves on by the stated length and not by the words taken, which leave out the last
  // point.
  return length;
}

}  // namespace

PointSetBuffer start_point_set() {
  PointSetBuffer buffer{.capacity = set_header_words, .used = set_header_words};
  buffer.words.reserve(buffer.capacity);
  return buffer;
}

void append_record(PointSetBuffer& buffer, RecordType type, int32_t record_number, PointCycle points) {
  const TrailEntry trail{"NRPTTCO;"};
  if ((type != RecordType::polyline && type != RecordType::closing) || record_number < 1 || points.size() < 0) {
    fail(Error::bad_argument);
  }
  // Ten points take 2 + 3 * 10 = 32 words. The sum is made in 64 bits so that a large count cannot
  // overflow before the test below.
  const int64_t length = record_header_words + int64_t{words_per_point} * points.size();
  const int64_t needed = buffer.used + length;
  // The header keeps the set's length in 32 bits, and the narrowing casts of both lengths rely on
  // this bound.
  if (needed > std::numeric_limits<int32_t>::max()) fail(Error::work_memory);
  if (needed >= buffer.capacity) {
    buffer.words.reserve(needed);
    buffer.capacity = needed;
  }
  put(buffer, IntegerPair{record_number, static_cast<int32_t>(type)});
  put(buffer, IntegerPair{points.size(), static_cast<int32_t>(length)});
  for (int number = 1; number <= points.size(); ++number) {
    // A zero pair says that there is neither a tangent code nor an attribute, so the reader
    // expects just x and y after it.
    put(buffer, IntegerPair{});
    put(buffer, points[number].x);
    put(buffer, points[number].y);
  }
}

void finish_point_set(PointSetBuffer& buffer, int32_t record_count) {
  const PointSetHeader header{1, static_cast<int32_t>(buffer.used), record_count, 0, {1, 1}};
  std::memcpy(buffer.words.data(), &header, sizeof header);
}

int32_t PointSetHeader::point_capacity() const {
  // Reckoned for a single record of bare points: 35 words give (35 - 3 - 2) / 3 = 10.
  return (length - set_header_words - record_header_words) / words_per_point;
}

PointSetHeader header_of(const double* set) {
  PointSetHeader header;
  std::memcpy(&header, set, sizeof header);
  return header;
}

PointString read_point_set(const double* set, double curvature_limit, double stair_distance) {
  const TrailEntry trail{"NRTDPF  "};
  const PointSetHeader header = header_of(set);
  if (header.length < 1) fail(fit_error::bad_set_length);
  if (header.record_count < 1) fail(fit_error::no_records);

  PointString string;
  int64_t position = set_header_words;
  for (int k = 0; k < header.record_count; ++k) position += read_record({set, header.length, position}, string);
  const int last = string.size();
  // The string is closed, so a last point that repeats the first is dropped. A lone point must not
  // be compared with itself, or it would vanish.
  if (last > 1 && repeats(string, 1, string.points()[last], string[last].type)) string.truncate(last - 1);

  merge_stairs(string, stair_distance);
  classify_points(string, curvature_limit);
  return string;
}

}  // namespace qor::contour_table
