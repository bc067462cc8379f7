#include "conjugator/sheet_filling.h"

#include "conjugator/sound_rules.h"

namespace tarvelo::conjugator {
namespace {

std::string Particle(std::string_view before) {
  std::string p = "m";
  p += FourWayVowel(before);
  return p;
}

// The ending of a statement after the form in `line`, with a buffer "y" between a final
// vowel and a vowel-initial ending. The bare stems "ye" and "de" become "yi" and "di"
// before that buffer (yiyelim).
std::string StatementEnding(PersonLine& line, const std::string& word, std::string_view pattern) {
  std::string ending = ExpandPattern(pattern, word);
  if (EndsWithVowel(word) && StartsWithVowel(ending)) {
    if (line.tense.empty() && line.mod.empty()) line.stem = std::string(StemBeforeBuffer(line.stem));
    ending.insert(0, 1, 'y');
  }
  return ending;
}

}  // namespace

Lines Same(std::string_view text) {
  Lines lines;
  lines.fill(std::string(text));
  return lines;
}

std::string FormOf(const PersonLine& l) {
  std::string out = l.stem + l.tense + l.mod + l.ending;
  const std::string after = l.particle + l.after_particle + l.ending_after_particle;
  if (!after.empty()) {
    out += ' ';
    out += after;
  }
  return out;
}

SheetLines SpellLines(const TenseSpelling& spelling, const ConjugationOptions& options) {
  SheetLines out;
  const CompoundKind compound = CompoundOf(options);
  for (std::size_t n = 0; n < 6; ++n) {
    PersonLine& l = out[n];
    l.stem = spelling.stem[n];
    l.tense = spelling.tense[n];
    l.mod = spelling.mod[n];
    std::string word = l.stem + l.tense + l.mod;

    if (compound == CompoundNone) {
      if (!options.Question) {
        l.ending = StatementEnding(l, word, spelling.endings[n]);
      } else if (spelling.question == QuestionShape::AfterEnding) {
        l.ending = StatementEnding(l, word, spelling.endings[n]);
        l.particle = Particle(word + l.ending);
      } else if (n == 5) {  // gelirler mi: the plural ending stays before the particle
        l.ending = ExpandPattern(kCopulaEndings[n], word);
        l.particle = Particle(word + l.ending);
      } else {
        l.particle = Particle(word);
        std::string ending = ExpandPattern(kCopulaEndings[n], l.particle);
        if (StartsWithVowel(ending)) {
          if (spelling.question == QuestionShape::EndingAfterParticle) l.after_particle.push_back('y');
          else ending.insert(0, 1, 'y');
        }
        l.ending_after_particle = ending;
      }
      continue;
    }

    // The compound suffix: -(y)di, -(y)miş, -(y)se.
    std::string pattern;
    if (EndsWithVowel(word)) pattern.push_back('y');
    if (compound == CompoundDi) pattern += std::string(PastConsonant(word)) + "4";
    else if (compound == CompoundMis) pattern += "m4\xFE";  // m4ş
    else pattern += "s2";
    const PersonPatterns& endings = compound == CompoundMis ? kCopulaEndings : kPastEndings;

    if (!options.Question || compound == CompoundSe) {
      l.mod += ExpandPattern(pattern, word);
      word = l.stem + l.tense + l.mod;
      l.ending = ExpandPattern(endings[n], word);
      if (options.Question) l.particle = Particle(word + l.ending);
    } else {  // gelir miydim, gelir miymişim
      l.particle = Particle(word);
      l.after_particle = ExpandPattern(compound == CompoundDi ? "yd4" : "ym4\xFE", l.particle);
      l.ending_after_particle = ExpandPattern(endings[n], l.after_particle);
    }
  }
  return out;
}

CompoundKind CompoundOf(const ConjugationOptions& options) {
  return options.CompoundTenses ? options.Compound : CompoundNone;
}

std::string PickExample(const ExampleRow& row, const ConjugationOptions& options) {
  return std::string(row[(options.Question ? 2 : 0) + (options.Negative ? 1 : 0)]);
}

TenseForms Refused() {
  TenseForms forms;
  forms.refused = true;
  return forms;
}

void FillSheet(rtf::Document& sheet, const SheetLines& lines) {
  // The slots of a line follow each other in this order, and the lines follow each other,
  // so one walk from the top finds each placeholder after the previous one. The walk
  // searches a copy of the plain text kept in step with the replacements.
  std::u32string text = sheet.PlainText();
  int cursor = 0;
  for (int n = 1; n <= 6; ++n) {
    const PersonLine& l = lines[static_cast<std::size_t>(n - 1)];
    const std::pair<std::string_view, const std::string*> slots[] = {
        {kStemSlot, &l.stem},
        {kTenseSlot, &l.tense},
        {kModSlot, &l.mod},
        {PersonSlot(n), &l.ending},
        {kParticleSlot, &l.particle},
        {kAfterParticleSlot, &l.after_particle},
        {AfterParticleEndingSlot(n), &l.ending_after_particle},
    };
    for (const auto& [token, value] : slots) {
      const std::u32string what = SheetText(token);
      int found = FindInText(text, what, cursor);
      if (found < 0) {  // not where expected: take the first one left
        text = sheet.PlainText();
        found = sheet.Find(what, 0);
      }
      if (found < 0) continue;
      // A sheet line holds no control characters (odd input may bring some).
      std::u32string with = SheetText(*value);
      std::erase_if(with, [](char32_t c) { return c < 0x20; });
      sheet.Replace(found, static_cast<int>(what.size()), with);
      text.replace(static_cast<std::size_t>(found), what.size(), with);
      cursor = found + static_cast<int>(with.size());
    }
  }
}

TenseOutcome WriteTense(const TenseForms& forms, const ConjugationOptions& options, WorkSheet& sheet) {
  if (forms.refused) return {forms.heading, forms.example};  // the sheet stays pending
  FillSheet(sheet.document, forms.lines);
  HighlightAbilitySuffix(sheet, options.Ability);
  return {forms.heading, forms.example};
}

}  // namespace tarvelo::conjugator
