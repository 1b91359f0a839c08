// The items of the engine's 8-byte stacks, as a caller lays them out.
#pragma once

#include <cstring>
#include <ostream>

#include "support/pocket.hpp"
#include "support/support.hpp"

namespace qor::test {

// A routine that is handed data() fills the two coordinates and then w, so w must stay directly
// behind point.
struct Position {
  Point point;
  double w = 0;

  double* data() { return point.data(); }
  const double* data() const { return point.data(); }
};

struct Focus {
  int32_t trajectory = 0;
  int32_t zero = 0;
  double depth = 0;
};

struct Centre {
  int32_t focus = 0;
  int32_t zero = 0;
  Point point;
};

struct CharacteristicPoint {
  int32_t boundary = 0;
  int32_t focus = 0;
  int32_t type = 0;
  int32_t side = 1;
  Position on_boundary;
  Position on_focus;
};

enum RayType : int32_t { UNTYPED, INNER, BORDER };
enum Priority : int32_t { NO_PRIORITY, FREE, IMPOSED };

// The integers pair up into whole 8-byte records, which lets each Position and the distance start
// on a record boundary. Keep them paired when adding a field.
struct Ray {
  int32_t boundary = 0;
  int32_t focus = 0;
  Position on_boundary;
  Position on_focus;
  int32_t type = UNTYPED;
  int32_t priority = NO_PRIORITY;
  int32_t span = 0;
  int32_t zero = 0;
  double distance = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Ray& ray) {
  return out << "ray from " << ray.on_boundary.point << " to " << ray.on_focus.point << " on " << ray.focus << ", type "
             << ray.type << ", priority " << ray.priority;
}

// Sets the two points only. Both w and the contour numbers stay 0, so a routine gets just the
// geometry of the ray.
inline Ray ray_between(Point on_boundary, Point on_focus) {
  return {.on_boundary = {on_boundary}, .on_focus = {on_focus}};
}

struct LinkRecord {
  int32_t from = 0;
  int32_t to = 0;
  double from_w = 0;
  double to_w = 0;
  int32_t piece = 0;
  int32_t zero = 0;
};

enum Attribute : int32_t {
  KIND = 1000,
  FINISH_MARK = 1001,
  EXIT_LINK = 1003,
  ENTRY_LINK = 1004,
  LINK_POINT = 1005,
  GROUP = 1006,
  TOUCHES_TERMINAL = 1007,
  ATTACHMENTS = 1008,
  IMPOSED_START = 1009,
};

enum Kind : int32_t { REGULAR = 4, SIDE_FINISH = 7, ISLAND_FINISH = 8, DISCARDED = 11, TERMINAL = 12 };

enum Option : int32_t {
  ROTATION = 6,
  PROGRESSION = 8,
  GROUPS = 11,
  POINTS = 13,
  FOCI = 14,
  REFERENCED_STACKS = 16,
  SIDE_FINISH_PASS = 19,
  FINISH_CONTOURS = 23,
  CENTRES = 24,
  BORDER_CONSTRAINT = 34,
  INNER_CONSTRAINT = 35,
  METHOD = 38,
  START_CONSTRAINT = 42,
  BORDER_FOCUS = 44,
  START_INSIDE = 46,
  BORDER_POINT = 65,
  INNER_POINT = 67,
  FINISH_OVERLAP = 76,
};

// The numbers repeat, so a code has a meaning only together with its option: 1 is YES for one,
// OUTWARD or BY_PASSES for another.
enum Code : int32_t { YES = 1, NO = 2, OUTWARD = 1, INWARD = 2, BY_PASSES = 1, BY_CONTOURS = 2 };

/// Pushes an item of one or several records, each of the size of `Record`.
template <class Item, class Record = int64_t>
void push_item(int32_t stack, const Item& item) {
  // The size of Item must be a whole multiple of Record's: a 16-byte Focus becomes two int64_t
  // records, pushed in memory order.
  Record records[sizeof(Item) / sizeof(Record)];
  std::memcpy(records, &item, sizeof item);
  int32_t count = 0, ier = 0;
  for (const Record& record : records) require_success(guspus(&stack, &record, &count, &ier), "guspus");
}

// The explicit int32_t record is needed: with the default int64_t, a 4-byte number would come to 4
// / 8 = 0 records.
inline void push_number(int32_t stack, int32_t number) { push_item<int32_t, int32_t>(stack, number); }

/// The whole items of a stack, after a header of so many records.
template <class Item>
std::vector<Item> items_of(int32_t stack, int header = 0) {
  const std::vector<int64_t> records = CallerStack<int64_t>::records_of(stack);
  // The division drops an incomplete item at the end: six records with a header of 1 leave 40
  // bytes, which is two 16-byte items. The stack must hold at least the header.
  std::vector<Item> items((records.size() - header) * sizeof(int64_t) / sizeof(Item));
  if (!items.empty()) std::memcpy(static_cast<void*>(items.data()), &records[header], items.size() * sizeof(Item));
  return items;
}

template <class Item>
struct ItemStack : CallerStack<int64_t> {
  ItemStack(std::initializer_list<Item> items = {}) {
    for (const Item& item : items) push_item(handle, item);
  }
  std::vector<Item> items() const { return items_of<Item>(handle); }
};

inline std::vector<int32_t> numbers_of(int32_t stack) { return CallerStack<int32_t>::records_of(stack); }

/// The error word of a routine.
template <class Routine, class... Arguments>
int32_t error_of(Routine routine, Arguments... arguments) {
  // Starts at -1, so that a routine which leaves its error word unwritten is not taken for a
  // success.
  int32_t ier = -1;
  routine(arguments..., &ier);
  return ier;
}

/// A run with the stacks of stage 1 still empty, to fill by hand.
class HandMadeRun : public PocketRun {
 public:
  HandMadeRun() {
    set_integer(START_CONSTRAINT, 0);
    set_integer(START_INSIDE, YES);
  }

  /// A stack that goes with the run.
  int32_t stack_of(const std::vector<int32_t>& numbers) const {
    CallerStack<int32_t> stack(numbers);
    push_number(referenced, stack.handle);
    // Leaves 0 in the local object, so that the stack outlives it and stays reachable through
    // referenced.
    return std::exchange(stack.handle, 0);
  }

  // The returned handle serves as the enclosing argument of a group inside this one; 0 stands for
  // an outermost group.
  int32_t add_group(const std::vector<int32_t>& members, int32_t enclosing = 0) const {
    CallerStack<int32_t> group(members);
    push_item(groups, IntPair{group.handle, enclosing});
    return std::exchange(group.handle, 0);
  }

  int32_t add_focus(const Shape& shape, double depth, int32_t kind = REGULAR) const {
    const int32_t focus = store_shape(shape, kind);
    // Its GROUP attribute names a stack that holds only the focus itself. That stack does not
    // enter groups; a test calls add_group for that.
    set_trajectory_attribute(focus, GROUP, stack_of({focus}));
    push_item(foci, Focus{focus, 0, depth});
    return focus;
  }

  // The second argument matches the records pushed later: 4 for push_number, 8 for push_item with
  // its default record.
  const int32_t referenced = publish_stack(REFERENCED_STACKS, 4);
  const int32_t groups = publish_stack(GROUPS, 8);
  const int32_t points = publish_stack(POINTS, 8);
  const int32_t foci = publish_stack(FOCI, 8);
  const int32_t finish_contours = publish_stack(FINISH_CONTOURS, 4);
  const int32_t centres = publish_stack(CENTRES, 8);
};

}  // namespace qor::test
