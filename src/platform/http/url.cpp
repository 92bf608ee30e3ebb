/*
 * Converts addresses, forms and base64url, leaving the escaping to libcurl and the base64 to
 * OpenSSL. Form values are escaped and unescaped, while field names pass through as they are.
 */
#include "platform/http/url.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace dz {
namespace {

/// Takes over a text that libcurl allocated.
std::string adopt(char* text) {
  // The text is copied into the result before the owner frees it; null becomes an empty string.
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
  return text ? text : "";
}

std::string url_decode(std::string text) {
  // This must precede the unescaping: "a+b%2Bc" becomes "a b%2Bc" and then "a b+c". The other way
  // round, the escaped plus would turn into a space too.
  std::ranges::replace(text, '+', ' ');
  return adopt(curl_easy_unescape(nullptr, text.c_str(), 0, nullptr));
}

const unsigned char* bytes_of(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* bytes_of(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

bool is_trusted_url(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  const auto part = [&](CURLUPart which) {
    char* text = nullptr;
    curl_url_get(parsed.get(), which, &text, 0);
    return adopt(text);
  };
  const std::string scheme = part(CURLUPART_SCHEME), host = part(CURLUPART_HOST);
  // The parsed host is compared whole, so a name that merely begins with "localhost" does not
  // pass.
  return scheme == "https" || (scheme == "http" && (host == "127.0.0.1" || host == "[::1]" || host == "localhost"));
}

std::string url_encode(std::string_view text) {
  // Given a length of 0, curl would call strlen, and a string_view need not end in a null.
  return text.empty() ? "" : adopt(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

std::string form_encode(const Form& fields) {
  std::string text;
  for (const auto& [name, value] : fields) text += (text.empty() ? "" : "&") + name + "=" + url_encode(value);
  return text;
}

Form query_of(std::string_view url) {
  Form fields;
  url = url.substr(0, url.find('#'));
  for (size_t mark = url.find('?'); mark != std::string_view::npos;) {
    // At the last field `next` is npos, so the substr takes all that remains and the loop ends.
    const size_t next = url.find('&', mark + 1);
    const std::string field(url.substr(mark + 1, next - mark - 1));
    if (const size_t equals = field.find('='); equals != std::string::npos) {
      // emplace keeps the first of two fields with the same name. A field without "=" is skipped.
      fields.emplace(field.substr(0, equals), url_decode(field.substr(equals + 1)));
    }
    mark = next;
  }
  return fields;
}

std::string base64url_encode(std::string_view bytes) {
  // Leaves room for a partial group and the null that OpenSSL appends: 4 bytes give 4 / 3 * 4 + 5
  // = 9, for 8 characters and the null.
  std::string text(bytes.size() / 3 * 4 + 5, '\0');
  text.resize(EVP_EncodeBlock(bytes_of(text), bytes_of(bytes), static_cast<int>(bytes.size())));
  std::erase(text, '=');
  std::ranges::replace(text, '+', '-');
  std::ranges::replace(text, '/', '_');
  return text;
}

std::string base64url_decode(std::string_view encoded) {
  std::string text(encoded);
  std::ranges::replace(text, '-', '+');
  std::ranges::replace(text, '_', '/');
  text.append((4 - text.size() % 4) % 4, '=');
  std::string bytes(text.size(), '\0');
  const bool valid = EVP_DecodeBlock(bytes_of(bytes), bytes_of(text), static_cast<int>(text.size())) >= 0;
  // OpenSSL counts padding as decoded bytes. Six characters are padded to 8 and decode to 6 bytes,
  // of which 6 * 3 / 4 = 4 are real.
  bytes.resize(valid ? encoded.size() * 3 / 4 : 0);
  return bytes;
}

}  // namespace dz
