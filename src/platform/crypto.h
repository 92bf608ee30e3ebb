#pragma once

#include <string>
#include <string_view>

namespace dz {

/// The 32 bytes of the digest.
std::string sha256(std::string_view bytes);
/// From the system's secure source; throws `std::runtime_error` if there is none.
std::string random_bytes(int count);
/// Lowercase, two digits a byte.
std::string to_hex(std::string_view bytes);
/// A fresh random GUID: 8-4-4-4-12 lowercase hexadecimal digits.
std::string random_guid();

}  // namespace dz
