#pragma once

#include "engine/text/format.h"

/// Korean particles take one form after a final consonant and another after a vowel.
namespace dz::Eulrlega {

std::string FormatK(std::string_view str, std::initializer_list<FormatArg> values);

/// Like `format`, but a particle marked with a dot, as in "{0}.을", takes the form that suits the value of the
/// placeholder before it. The marker stays as written when that value is missing or is not a text.
template <class... Args>
std::string FormatK(std::string_view str, const Args&... values) {
  return FormatK(str, {FormatArg(values)...});
}

}  // namespace dz::Eulrlega
