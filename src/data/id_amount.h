#pragma once

#include "platform/fields.h"

namespace dz {

/// A reward, price, ingredient, buff or draw; the table it stands in says what kind of id it holds.
struct IdAmount {
  int id = 0;
  int amount = 0;

  bool operator==(const IdAmount&) const = default;
  DZ_FIELDS(id, amount)
};

}  // namespace dz
