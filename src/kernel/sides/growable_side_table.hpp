#pragma once

#include <cstdint>
#include <initializer_list>

#include "kernel/sides/side_table.hpp"
#include "platform/work_array.hpp"

namespace qor::inline kernel {

/// A side table in work blocks, its own or a caller's. Views of it are stale once it has grown. Every growth fails
/// with 36 and then leaves the table as it was.
class GrowableSideTable : public SideTable {
 public:
  /// A caller's blocks. The table has the optional columns whose blocks are borrowed.
  struct Blocks {
    WorkArray<double> tmat;
    WorkArray<int32_t> icer;
    WorkArray<int32_t> ityp;
    WorkArray<int32_t> fourth;
  };

  /// A table of its own always has attributes.
  GrowableSideTable() = default;
  explicit GrowableSideTable(SideView elements) { append(elements); }
  GrowableSideTable(std::initializer_list<Element> elements);
  /// An empty table of its own that has the fourth column too. A copy of it has not.
  static GrowableSideTable with_fourth_column();
  /// Borrows a caller's table. `size` and `capacity` are written back when this object goes, on failure too.
  GrowableSideTable(Blocks blocks, int32_t* size, int32_t* capacity);

  /// A copy has blocks of its own. Assigning to a borrowed table fills the caller's blocks.
  GrowableSideTable(const GrowableSideTable& other) : GrowableSideTable{SideView{other}} {}
  GrowableSideTable(GrowableSideTable&& other) noexcept { swap(other); }
  GrowableSideTable& operator=(const GrowableSideTable& other);
  GrowableSideTable& operator=(GrowableSideTable&& other);  // NOLINT(performance-noexcept-move-constructor)
  ~GrowableSideTable();

  int capacity() const { return capacity_; }
  /// Raises the capacity by the least multiple of 20 that makes room for `size` elements.
  void reserve(int64_t size);
  /// Raises the capacity to exactly `capacity`, for the routines whose callers see other steps.
  void grow_to(int64_t capacity);
  /// New elements are whatever the blocks hold.
  void resize(int size);
  /// Releases the blocks now, a caller's too, and leaves an empty table.
  void release() noexcept;

  // These keep every element they are given, which may come from this very table. `insert_elements` and
  // `replace_elements` drop the degenerate ones.
  void push_back(const Element& element);
  void append(SideView elements) { splice(size_ + 1, size_, elements); }
  void assign(SideView elements) { splice(1, size_, elements); }
  /// Puts `elements` in the place of elements `first` to `last`; `last` = `first` - 1 inserts before `first`. Fails
  /// with 256 for a range that is not in the table.
  void splice(int first, int last, SideView elements);

 private:
  bool is_borrowed() const { return blocks_.tmat.is_borrowed(); }
  void open_gap(int first, int last, int count);
  void follow_blocks() noexcept;
  void swap(GrowableSideTable& other) noexcept;

  Blocks blocks_;
  int capacity_ = 0;
  int32_t* callers_size_ = nullptr;
  int32_t* callers_capacity_ = nullptr;
};

/// The same type where it serves as a plain value: a contour to build, keep and return.
using Contour = GrowableSideTable;

}  // namespace qor::inline kernel
