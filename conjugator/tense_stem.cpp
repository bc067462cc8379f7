/*
 * Assembles a tense's working stem from the bare stem and the options, and the infinitive of such
 * a stem, using the sound rules.
 */
#include "conjugator/tense_stem.h"

#include "conjugator/sound_rules.h"

namespace tarvelo::conjugator {

std::string WorkingStem(std::string_view bare, const ConjugationOptions& o, bool soften) {
  if (o.Ability) {
    std::string s = AbilityBase(bare);
    if (o.Negative) {
      // This is the harmony vowel of the ability base: oku → okuya gives "a", so the result is
      // okuyama.
      const std::string_view a = TwoWayVowel(s);
      s += 'm';
      s += a;
    } else {
      s += "bil";
    }
    return s;
  }
  if (o.Negative) {
    std::string s(bare);
    s += 'm';
    s += TwoWayVowel(bare);
    return s;
  }
  return soften && Softens(bare) ? Soften(bare) : std::string(bare);
}

std::string InfinitiveOf(std::string_view stem) {
  std::string out(stem);
  out += 'm';
  out += TwoWayVowel(stem);
  out += 'k';
  return out;
}

}  // namespace tarvelo::conjugator
