/*
 * Prints a stack of rays field by field, checking the data on the way. The record size is tested
 * before any ray is read; after that, an unknown type or priority, or a spare field that is not
 * zero, prints the value found and fails, which leaves the remaining rays unprinted.
 */
#include "pocketing/dumps/ray_dump.hpp"

#include <array>
#include <string_view>

#include "platform/error_trail.hpp"
#include "platform/text.hpp"

namespace qor::pocketing {

namespace {

using CodeNames = std::array<std::string_view, 3>;

// The position is the code, so the order matters: type 1 prints RAYON INNER.
constexpr CodeNames type_names{"RAYON NON TYPE", "RAYON INNER", "RAYON BORDER"};
constexpr CodeNames priority_names{"PRIORITE NULLE", "PRIORITE FREE", "PRIORITE IMPOSED"};

template <class... Items>
void print_field(const Items&... items) {
  print_line("NRHSRAD : ------ ", items...);
}

[[noreturn]] void refuse(std::string_view label, int32_t value) {
  print_field(label, value);
  fail(Error::bad_value);
}

void print_code(int32_t code, const CodeNames& names, std::string_view unknown) {
  // Both bounds are tested before the names are indexed: with three names, codes 0 to 2 pass and 3
  // is refused.
  if (code < 0 || code >= std::ssize(names)) refuse(unknown, code);
  print_field(names[code]);
}

void print_ray(const RayRecord& ray) {
  print_field("NUM1=", ray.boundary.number(), " NUM2=", ray.focus.number());
  print_field("XPT1=", ray.on_boundary.point.x);
  print_field("YPT1=", ray.on_boundary.point.y);
  print_field("WIARC1=", ray.on_boundary.w);
  print_field("XPT2=", ray.on_focus.point.x);
  print_field("YPT2=", ray.on_focus.point.y);
  print_field("WIARC2=", ray.on_focus.w);
  print_code(static_cast<int32_t>(ray.type), type_names, "TYPE INCONNU");
  print_code(static_cast<int32_t>(ray.priority), priority_names, "PRIORITE INCONNUE");
  if (ray.spare != 0) refuse("VALEUR INCOHERENTE", ray.spare);
  print_field("ILONG=", ray.span);
  print_field("DISTANCE CAR =", ray.distance);
}

}  // namespace

void dump_rays(RayStack rays) {
  const TrailEntry trail{"NRHSRAD;"};
  // The stack carries its own record size, and only the wide one is accepted for reading as
  // `RayRecord`.
  if (rays.record_bytes() != wide_record) {
    print_line("NRHSRAD : LONELT ERRONEE=", rays.record_bytes());
    fail(Error::bad_value);
  }
  print_line("NRHSRAD : --- NB_RAYONS =", rays.size());
  for (int k = 1; k <= rays.size(); ++k) {
    print_line("NRHSRAD : --- RAYON NUMERO", k);
    print_ray(rays[k]);
  }
}

}  // namespace qor::pocketing
