#pragma once

#include <cstddef>

namespace dz {

/// How often this program has called `new`. It stays at 0 under AddressSanitizer, which keeps `new` for itself.
size_t allocations();

}  // namespace dz
