#pragma once

#include <map>
#include <string>
#include <string_view>

namespace dz {

using Form = std::map<std::string, std::string>;

/// https to anywhere, or plain http to this machine.
bool is_trusted_url(const std::string& url);

std::string url_encode(std::string_view text);
/// As a query, or as the body of a posted form.
std::string form_encode(const Form& fields);
/// The fields after the "?" of an address.
Form query_of(std::string_view url);

/// Without padding.
std::string base64url_encode(std::string_view bytes);
/// Empty for a text that is not base64url.
std::string base64url_decode(std::string_view text);

}  // namespace dz
