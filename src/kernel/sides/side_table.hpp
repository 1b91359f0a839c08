// A side is a run of elements in parallel arrays. Elements are numbered from 1, because a W parameter is an element
// number plus a fraction. Each type here is the one before with more rights, and converts to it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "kernel/elements/element.hpp"

namespace qor::inline kernel {

/// Reads the elements of a caller's or the library's arrays; pass it by value. A column that is absent reads as 0.
class SideView {
 public:
  class Iterator;

  SideView() = default;
  /// A negative size counts as 0.
  SideView(int size, const double* tmat, const int32_t* icer, const int32_t* ityp = nullptr,
           const int32_t* fourth = nullptr)
      : size_{std::max(size, 0)},
        tmat_{const_cast<double*>(tmat)},
        icer_{const_cast<int32_t*>(icer)},
        ityp_{const_cast<int32_t*>(ityp)},
        fourth_{const_cast<int32_t*>(fourth)} {}
  /// One element as a side, for as long as that element lives.
  SideView(const Element& only) : SideView{1, only.row.data(), &only.code, &only.attribute, &only.extra} {}

  /// A side whose kinds are given by an ArcFlagArray: bit 0 of each byte marks an arc.
  static SideView with_arc_flags(int size, const double* tmat, const uint8_t* arc_flags) {
    SideView side{size, tmat, nullptr};
    side.arc_flags_ = arc_flags;
    return side;
  }

  int size() const { return size_; }
  bool empty() const { return size_ == 0; }
  /// The W parameter of the side's end; its start is 1.
  double end_w() const { return size_ + 1.0; }
  bool has_attributes() const { return ityp_ != nullptr; }

  /// A copy, and const so that `side[i] = ...` does not compile: write with `SideTable::set`.
  const Element operator[](int i) const {  // NOLINT(readability-const-return-type)
    Element element{row(i), code(i), attribute(i)};
    if (fourth_) element.extra = fourth_[i - 1];
    return element;
  }
  Element front() const { return (*this)[1]; }
  Element back() const { return (*this)[size_]; }
  int32_t code(int i) const { return icer_ ? icer_[i - 1] : (arc_flags_[i - 1] & 1) != 0 ? ICER_ARC : ICER_SEGMENT; }
  int32_t attribute(int i) const { return ityp_ ? ityp_[i - 1] : 0; }

  /// The neighbours of element `i` round a closed contour.
  int next(int i) const { return i == size_ ? 1 : i + 1; }
  int previous(int i) const { return i == 1 ? size_ : i - 1; }

  /// Elements `first` to `last` as a side of their own.
  SideView window(int first, int last) const {
    SideView part = *this;
    part.narrow_to(first, last);
    return part;
  }
  SideView without_attributes() const {
    SideView plain = *this;
    plain.ityp_ = plain.fourth_ = nullptr;
    return plain;
  }

  /// Whether the side begins in the `count` rows from `rows`.
  bool lies_in(const double* rows, int count) const;

  const double* tmat() const { return tmat_; }
  const int32_t* icer() const { return icer_; }
  const int32_t* ityp() const { return ityp_; }

  Iterator begin() const;
  Iterator end() const;

 protected:
  double* row(int i) const { return tmat_ + std::ptrdiff_t{Element::row_size} * (i - 1); }
  void narrow_to(int first, int last);

  int size_ = 0;
  double* tmat_ = nullptr;
  int32_t* icer_ = nullptr;
  int32_t* ityp_ = nullptr;
  int32_t* fourth_ = nullptr;
  const uint8_t* arc_flags_ = nullptr;

  friend class SideTable;
};

class SideView::Iterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = Element;
  using difference_type = int;
  using pointer = void;
  using reference = Element;

  Iterator() = default;
  Iterator(const SideView* side, int number) : side_{side}, number_{number} {}

  Element operator*() const { return (*side_)[number_]; }
  Iterator& operator++() {
    ++number_;
    return *this;
  }
  Iterator operator++(int) { return {side_, number_++}; }
  friend bool operator==(const Iterator& a, const Iterator& b) { return a.number_ == b.number_; }

 private:
  const SideView* side_ = nullptr;
  int number_ = 1;
};

inline SideView::Iterator SideView::begin() const { return {this, 1}; }
inline SideView::Iterator SideView::end() const { return {this, size_ + 1}; }

/// Edits the elements in place, and can shrink but not grow. Pass it by reference where its size may change.
class SideTable : public SideView {
 public:
  SideTable() = default;
  SideTable(int size, double* tmat, int32_t* icer, int32_t* ityp = nullptr, int32_t* fourth = nullptr)
      : SideView{size, tmat, icer, ityp, fourth} {}

  /// Writes every column that the table has.
  void set(int i, const Element& element) {
    set_row(i, element);
    icer_[i - 1] = element.code;
    set_attribute(i, element.attribute);
    if (fourth_) fourth_[i - 1] = element.extra;
  }
  /// Writes the five reals alone.
  void set_row(int i, const Element& element) { std::copy(element.row.begin(), element.row.end(), row(i)); }
  void set_code(int i, int32_t code) { icer_[i - 1] = code; }
  void set_attribute(int i, int32_t attribute) {
    if (ityp_) ityp_[i - 1] = attribute;
  }

  /// Overwrites the elements from `first` on with `source`, which may overlap them. The size stays.
  void overwrite(int first, SideView source);
  /// Deletes elements `first` to `last`; nothing when `last` is below `first`.
  void erase(int first, int last);
  void erase(int i) { erase(i, i); }
  /// Keeps the first `size` elements.
  void truncate(int size) { size_ = std::clamp(size, 0, size_); }
  void clear() { size_ = 0; }

  /// Deletes the elements that `unwanted` picks, asking for each in order.
  template <class Predicate>
  void erase_if(Predicate unwanted) {
    int kept = 0;
    for (const Element& element : *this) {
      if (!unwanted(element)) set(++kept, element);
    }
    size_ = kept;
  }

  SideTable window(int first, int last) {
    SideTable part = *this;
    part.narrow_to(first, last);
    return part;
  }
  using SideView::window;
  /// The same elements, for an edit that leaves the attributes where they are.
  SideTable without_attributes() { return {size_, tmat_, icer_}; }
  using SideView::without_attributes;
};

inline Point start_point(SideView side) { return start_point(side.front()); }
inline Point end_point(SideView side) { return end_point(side.back()); }
/// Whether every real of the side is a finite number.
bool is_finite_side(SideView side);

}  // namespace qor::inline kernel
