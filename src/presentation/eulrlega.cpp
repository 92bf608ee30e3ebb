/*
 * Fits Korean particles to the words they follow, then formats the text. A marker is a dot and
 * either form of a particle, and the word is the value of the last placeholder before it. Markers
 * are replaced in the pattern before the values go in, so dots inside the values are never taken
 * for markers.
 */
#include "presentation/eulrlega.h"

#include <charconv>

namespace dz::Eulrlega {
namespace {

struct Particle {
  std::string_view after_consonant;
  std::string_view after_vowel;
};

/// A form comes before any shorter one that it begins with.
constexpr Particle Formats[] = {
    {"이시여", "시여"}, {"으로부터", "로부터"}, {"이나마", "나마"}, {"이야말로", "야말로"}, {"이든지", "든지"},
    {"이여", "여"},     {"이랑", "랑"},         {"이라", "라"},     {"이란", "란"},         {"을", "를"},
    {"이", "가"},       {"은", "는"},           {"과", "와"},       {"으로", "로"},         {"아", "야"},
};

// Unicode lays out Hangul syllables from here in runs of 28, one for each final consonant, the
// first of a run having none.
constexpr char32_t kFirstSyllable = 0xAC00;
constexpr char32_t kFinalsPerSyllable = 28;

char32_t last_character(std::string_view utf8) {
  char32_t code = 0;
  int trailing = 0;
  for (auto at = utf8.rbegin(); at != utf8.rend() && trailing < 4; ++at, ++trailing) {
    const auto byte = static_cast<unsigned char>(*at);
    // Steps back over continuation bytes to the lead byte, whose length bits the mask removes: EA
    // B2 80 gives 0xAC80.
    if ((byte & 0xC0) != 0x80) return code | (byte & 0x7F >> trailing) << 6 * trailing;
    code |= (byte & 0x3F) << 6 * trailing;
  }
  return 0;
}

bool ends_in_consonant(std::string_view word) {
  const char32_t last = last_character(word);
  // 검 is 0xAC80, and 128 % 28 = 16, so it has a final consonant; 가 gives 0 and has none. Anything
  // below the syllables, such as Latin letters, digits or an empty word, counts as a consonant.
  return last < kFirstSyllable || (last - kFirstSyllable) % kFinalsPerSyllable != 0;
}

/// The value of the last placeholder in `text`, if it has one and it is a text.
const FormatArg* last_word(std::string_view text, std::initializer_list<FormatArg> values) {
  const size_t close = text.rfind('}');
  const size_t open = text.rfind('{', close);
  if (close == text.npos || open == text.npos) return nullptr;
  // Starts out of range, so that a placeholder without a number, which leaves it unchanged, is
  // rejected below.
  size_t index = values.size();
  std::from_chars(text.data() + open + 1, text.data() + close, index);
  if (index >= values.size() || values.begin()[index].kind != FormatArg::Kind::text) return nullptr;
  return &values.begin()[index];
}

/// Replaces the marker at `dot`, if it is one.
void choose_particle(std::string& pattern, size_t dot, std::string_view word) {
  for (const Particle& particle : Formats) {
    for (const std::string_view form : {particle.after_consonant, particle.after_vowel}) {
      if (pattern.compare(dot + 1, form.size(), form) != 0) continue;
      // Either form may be written in the pattern: "{0}.을" with 사과 becomes "{0}를".
      pattern.replace(dot, 1 + form.size(), ends_in_consonant(word) ? particle.after_consonant : particle.after_vowel);
      return;
    }
  }
}

}  // namespace

std::string FormatK(std::string_view str, std::initializer_list<FormatArg> values) {
  std::string pattern(str);
  for (size_t dot = pattern.find('.'); dot != pattern.npos; dot = pattern.find('.', dot + 1)) {
    // Looked up afresh for each dot, as replacements change the pattern's length. A dot that no
    // particle follows stays as it is.
    const FormatArg* word = last_word(std::string_view(pattern).substr(0, dot), values);
    if (word) choose_particle(pattern, dot, word->text);
  }
  return format_list(pattern, values);
}

}  // namespace dz::Eulrlega
