#pragma once
// Headwords of the program's own dictionary as people type or copy them: all in capitals,
// with a capital first letter, without their circumflex, and a few named words. The same
// fixed sample at every run; each row names the headword the window should show (or any
// of the headwords that differ from it only in capitals, mısır and Mısır).

#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <random>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "platform/qt/qt_text.h"

namespace tarvelo::testing {

struct TypedWord {
  Direction direction;
  QString typed;
  QStringList shown;
  QString what;  // a name for the row
};

// Capitals as the language writes them: Turkish i → İ and ı → I.
inline QString Capitals(const QString& word, bool turkish) {
  QString out = word;
  if (turkish) out.replace(QChar(u'i'), QChar(u'İ')).replace(QChar(u'ı'), QChar(u'I'));
  return out.toUpper();
}

inline QString SmallLetters(const QString& word, bool turkish) {
  QString out = word;
  if (turkish) out.replace(QChar(u'I'), QChar(u'ı')).replace(QChar(u'İ'), QChar(u'i'));
  return out.toLower();
}

inline QString WithoutCircumflex(QString word) {
  const std::pair<char16_t, char16_t> marks[] = {{u'â', u'a'}, {u'î', u'i'}, {u'û', u'u'}};
  for (const auto& [marked, plain] : marks) word.replace(QChar(marked), QChar(plain));
  return word;
}

// `per_language` small-letter headwords of each language typed in capitals, then the same
// with a capital first letter; every Turkish headword with a circumflex typed without it;
// the named words. No two rows in a row type the same text.
inline std::vector<TypedWord> WordsAsPeopleTypeThem(const DictionaryStore& store, std::size_t per_language = 150) {
  std::vector<TypedWord> capitals, firsts, plain;
  for (const Direction d : {Direction::TurkishToBulgarian, Direction::BulgarianToTurkish}) {
    const bool turkish = d == Direction::TurkishToBulgarian;
    const CodePage page = turkish ? CodePage::Windows1254 : CodePage::Windows1251;
    std::vector<QString> small;
    std::map<QString, QStringList> same_letters;
    QStringList all;
    for (const std::string_view head : store.Headwords(d)) {
      const QString word = ToQString(head, page);
      all << word;
      same_letters[SmallLetters(word, turkish)] << word;
      if (word == SmallLetters(word, turkish) && !word.trimmed().isEmpty()) small.push_back(word);
    }
    std::mt19937 random(28);
    std::shuffle(small.begin(), small.end(), random);
    small.resize(std::min(small.size(), per_language));
    for (const QString& word : small) {
      const QStringList twins = same_letters[word];
      capitals.push_back({d, Capitals(word, turkish), twins, word + " in capitals"});
      firsts.push_back({d, Capitals(word.left(1), turkish) + word.mid(1), twins, word + " with a capital"});
    }
    if (!turkish) continue;
    for (const QString& word : all) {
      const QString without = WithoutCircumflex(word);
      if (without == word) continue;
      // A twin spelt without the circumflex (hal beside hâl) is found as typed.
      plain.push_back({d, without, all.contains(without) ? QStringList{without} : QStringList{word},
                       word + " without its circumflex"});
    }
  }
  std::vector<TypedWord> out;
  for (auto* part : {&capitals, &firsts, &plain}) out.insert(out.end(), part->begin(), part->end());
  const struct {
    Direction d;
    const char* typed;
    const char* shown;
  } named[] = {
      {Direction::TurkishToBulgarian, "ILIK", "ılık"},   {Direction::TurkishToBulgarian, "SIK", "sık"},
      {Direction::TurkishToBulgarian, "KAPI", "kapı"},   {Direction::TurkishToBulgarian, "SINIR", "sınır"},
      {Direction::BulgarianToTurkish, "ХЛЯБ", "хляб"},   {Direction::TurkishToBulgarian, "İYİ", "iyi"},
      {Direction::TurkishToBulgarian, "Çocuk", "çocuk"}, {Direction::TurkishToBulgarian, "KİTAP", "kitap"},
      {Direction::BulgarianToTurkish, "Хляб", "хляб"},   {Direction::TurkishToBulgarian, "kağıt", "kâğıt"},
      {Direction::TurkishToBulgarian, "milli", "millî"}, {Direction::TurkishToBulgarian, "hikaye", "hikâye"},
  };
  for (const auto& n : named) {
    out.push_back({n.d, QString::fromUtf8(n.typed), {QString::fromUtf8(n.shown)}, QString::fromUtf8(n.typed)});
  }
  return out;
}

}  // namespace tarvelo::testing
