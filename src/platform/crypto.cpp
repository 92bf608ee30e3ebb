/*
 * Thin helpers over OpenSSL for digests, random bytes, hexadecimal text and GUIDs; they share no
 * state, and raw bytes travel in strings that may hold zeros.
 */
#include "platform/crypto.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace dz {

std::string sha256(std::string_view bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  return {std::begin(digest), std::end(digest)};
}

std::string random_bytes(int count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1) {
    throw std::runtime_error("The system has no secure random source");
  }
  return bytes;
}

std::string to_hex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
  return hex;
}

std::string random_guid() {
  std::string bytes = random_bytes(16);
  // The mask keeps the random low bits and the OR sets the fixed ones: 0xab becomes 0x4b.
  bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);  // Version 4
  bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);  // The standard variant
  std::string guid = to_hex(bytes);
  // These positions count the dashes already inserted, so they must stay in ascending order.
  for (const size_t at : {8, 13, 18, 23}) guid.insert(at, 1, '-');
  return guid;
}

}  // namespace dz
