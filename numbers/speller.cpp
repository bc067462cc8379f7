/*
 * Spells a number of up to twelve digits in Turkish and Bulgarian. W() builds the word tables
 * once, on first use, converting UTF-8 literals into each language's code page, so every result is
 * 8-bit text. SpellNumber checks and pads the digits, then each language cuts them into four
 * groups of three and adds a scale word to each non-zero group. The Turkish path builds with
 * padding spaces and squeezes them at the end. The Bulgarian path joins words with single spaces
 * and inserts "и" where a group or the last group is one word.
 */
#include "numbers/speller.h"

#include <array>

#include "platform/codepage.h"

namespace tarvelo {
namespace {

using WordTable = std::array<std::string, 10>;

// The word tables, written here in UTF-8 and held in the code page of their language.
struct Words {
  // Entry 0 of each table is empty, so a zero digit adds nothing but the space around it.
  WordTable turkish_units, turkish_tens;
  std::string yuz, milyar, milyon, bin, bir, sifir;

  WordTable bulgarian_units;  // neuter
  std::string edna, edin, dva, nula;
  std::string deset, edinadeset, dvanadeset, nadeset, dvadeset, i;
  std::string sto, dvesta, trista, stotin;
  std::string edin_miliard, miliarda, edin_milion, miliona, hilyada, hilyadi;
};

WordTable Table(const std::array<const char*, 10>& utf8, CodePage page) {
  WordTable t;
  for (std::size_t d = 0; d < t.size(); ++d) t[d] = FromUtf8(utf8[d], page);
  return t;
}

const Words& W() {
  // A function-local static, initialised once even when several threads call at the same time.
  static const Words words = [] {
    constexpr CodePage tr = CodePage::Windows1254;
    constexpr CodePage bg = CodePage::Windows1251;
    Words w;
    w.turkish_units = Table({"", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"}, tr);
    w.turkish_tens = Table({"", "on", "yirmi", "otuz", "kırk", "elli", "altmış", "yetmiş", "seksen", "doksan"}, tr);
    // The spaces on both sides are part of the word; SpellTurkish squeezes the runs they make.
    w.yuz = FromUtf8(" yüz ", tr);
    // Plain ASCII is the same in the code page, so these need no conversion.
    w.milyar = "milyar";
    w.milyon = "milyon";
    w.bin = "bin";
    w.bir = "bir";
    w.sifir = FromUtf8(" sıfır ", tr);

    w.bulgarian_units =
        Table({"", "едно", "две", "три", "четири", "пет", "шест", "седем", "осем", "девет"}, bg);
    w.edna = FromUtf8("една", bg);
    w.edin = FromUtf8("един", bg);
    w.dva = FromUtf8("два", bg);
    w.nula = FromUtf8("нула", bg);
    w.deset = FromUtf8("десет", bg);
    w.edinadeset = FromUtf8("единадесет", bg);
    w.dvanadeset = FromUtf8("дванадесет", bg);
    w.nadeset = FromUtf8("надесет", bg);
    w.dvadeset = FromUtf8("двадесет", bg);
    w.i = FromUtf8(" и ", bg);
    w.sto = FromUtf8("сто", bg);
    w.dvesta = FromUtf8("двеста", bg);
    w.trista = FromUtf8("триста", bg);
    w.stotin = FromUtf8("стотин", bg);
    w.edin_miliard = FromUtf8("един милиард", bg);
    w.miliarda = FromUtf8(" милиарда", bg);
    w.edin_milion = FromUtf8("един милион", bg);
    w.miliona = FromUtf8(" милиона", bg);
    w.hilyada = FromUtf8("хиляда", bg);
    w.hilyadi = FromUtf8(" хиляди", bg);
    return w;
  }();
  return words;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void NotAnInteger(std::string_view text) {
  throw NumberTextError("'" + std::string(text) + "' is not a valid integer value");
}

// Checks that `text` is exactly `count` digits.
void RequireDigits(std::string_view text, std::size_t count) {
  for (char c : text) {
    // Every character is checked before the length, so "1a" names 'a'. The message names only that
    // character.
    if (!IsDigit(c)) NotAnInteger(std::string_view(&c, 1));
  }
  if (text.size() != count) {
    throw NumberTextError("'" + std::string(text) + "' is not " + std::to_string(count) + " digits");
  }
}

int Digit(char c) { return c - '0'; }

bool IsZeroGroup(std::string_view g) { return g == "000"; }
// Also true for an empty view.
bool IsZero(std::string_view digits) { return digits.find_first_not_of('0') == std::string_view::npos; }

// --- Bulgarian helpers ---------------------------------------------------------

const std::string& BulgarianUnit(int d, BulgarianGender gender) {
  const Words& w = W();
  // Only 1 and 2 change with gender; a feminine 2 and every other digit come from the neuter
  // table, and 0 gives an empty string.
  if (gender == BulgarianGender::Feminine && d == 1) return w.edna;
  if (gender == BulgarianGender::Masculine && d == 1) return w.edin;
  if (gender == BulgarianGender::Masculine && d == 2) return w.dva;
  return w.bulgarian_units[d];
}

// A non-zero pair that is one word: a unit, a teen, ten or a round ten.
bool PairIsOneWord(int x, int y) { return x <= 1 || y == 0; }

// A non-zero group that is one word: the above, or whole hundreds.
bool GroupIsOneWord(std::string_view g) {
  const int h = Digit(g[0]), x = Digit(g[1]), y = Digit(g[2]);
  // With hundreds present, only whole hundreds such as "300" are one word.
  return h == 0 ? PairIsOneWord(x, y) : x == 0 && y == 0;
}

}  // namespace

std::string PaddedNumber(std::string_view text) {
  if (text.size() > 12) throw NumberTextError("'" + std::string(text) + "' has more than 12 characters");
  // An empty text gives twelve zeros.
  std::string padded(12 - text.size(), '0');
  padded += text;
  return padded;
}

// --- Turkish -------------------------------------------------------------------

std::string SpellTurkishPair(std::string_view two_digits) {
  RequireDigits(two_digits, 2);
  const Words& w = W();
  const std::string& tens = w.turkish_tens[Digit(two_digits[0])];
  const std::string& unit = w.turkish_units[Digit(two_digits[1])];
  std::string out;
  out.reserve(tens.size() + unit.size() + 2);
  out += tens;
  out += ' ';
  // "05" gives "" + " " + "beş" + " ", that is " beş "; "00" gives two spaces.
  out += unit;
  out += ' ';
  return out;
}

std::string SpellTurkishGroup(std::string_view three_digits) {
  RequireDigits(three_digits, 3);
  const Words& w = W();
  const int h = Digit(three_digits[0]);
  const std::string pair = SpellTurkishPair(three_digits.substr(1));
  if (h == 0) return pair;
  // One hundred is "yüz" alone, with no unit word before it.
  std::string out = h == 1 ? std::string() : w.turkish_units[h];
  out += w.yuz;
  out += pair;
  return out;
}

std::string SpellTurkish(std::string_view padded_number) {
  RequireDigits(padded_number, 12);
  const Words& w = W();
  if (IsZero(padded_number)) return w.sifir;
  // A group of only spaces, from "000", gets no scale word.
  const auto blank = [](const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; };
  const auto part = [&](std::string words, const std::string& suffix) {
    if (!blank(words)) words += suffix;
    return words;
  };

  const std::string milliards = part(SpellTurkishGroup(padded_number.substr(0, 3)), w.milyar);
  const std::string millions = part(SpellTurkishGroup(padded_number.substr(3, 3)), w.milyon);
  std::string thousands = SpellTurkishGroup(padded_number.substr(6, 3));
  const std::size_t first = thousands.find_first_not_of(' ');
  // Only the group "001" spells as words that begin with "bir" (" bir "); "101" begins with "yüz"
  // and keeps "bir bin".
  if (first != std::string::npos && thousands.compare(first, w.bir.size(), w.bir) == 0) {
    thousands = w.bin;  // one thousand is "bin" with no unit word before it
  } else {
    thousands = part(std::move(thousands), w.bin);
  }
  const std::string units = SpellTurkishGroup(padded_number.substr(9, 3));

  // For 1001: two blank groups, "bin" and " bir " join to a run of spaces, then "bin", then " bir
  // ". The squeeze gives " bin bir ", and SpellNumber removes the leading space.
  const std::string joined = milliards + ' ' + millions + ' ' + thousands + ' ' + units;
  std::string out;
  out.reserve(joined.size());
  for (char c : joined) {
    // The first space of each run is kept.
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

// --- Bulgarian -----------------------------------------------------------------

std::string SpellBulgarianPair(std::string_view two_digits, BulgarianGender gender) {
  RequireDigits(two_digits, 2);
  const Words& w = W();
  const int x = Digit(two_digits[0]), y = Digit(two_digits[1]);
  // "00" gives an empty string, which SpellBulgarianGroup tests for.
  if (x == 0) return BulgarianUnit(y, gender);
  if (x == 1) {
    if (y == 0) return w.deset;
    if (y == 1) return w.edinadeset;
    if (y == 2) return w.dvanadeset;
    // 13 to 19 join the neuter unit to the teen ending as one word.
    return w.bulgarian_units[y] + w.nadeset;
  }
  // 20 has its own word; 30 to 90 join the unit to "десет".
  std::string out = x == 2 ? w.dvadeset : w.bulgarian_units[x] + w.deset;
  if (y != 0) {
    out += w.i;
    out += BulgarianUnit(y, gender);
  }
  return out;
}

std::string SpellBulgarianGroup(std::string_view three_digits, BulgarianGender gender) {
  RequireDigits(three_digits, 3);
  const Words& w = W();
  const int h = Digit(three_digits[0]), x = Digit(three_digits[1]), y = Digit(three_digits[2]);
  std::string rest = SpellBulgarianPair(three_digits.substr(1), gender);
  if (h == 0) return rest;
  // From 400 on, the unit is joined to "стотин".
  std::string out = h == 1 ? w.sto : h == 2 ? w.dvesta : h == 3 ? w.trista : w.bulgarian_units[h] + w.stotin;
  if (rest.empty()) return out;
  // "310" joins its one-word rest with "и" ("триста и десет"); "321" joins with a plain space.
  out += PairIsOneWord(x, y) ? w.i : std::string(1, ' ');
  out += rest;
  return out;
}

std::string SpellBulgarian(std::string_view padded_number) {
  RequireDigits(padded_number, 12);
  const Words& w = W();
  if (IsZero(padded_number)) return w.nula;
  const std::string_view milliards = padded_number.substr(0, 3), millions = padded_number.substr(3, 3),
                         thousands = padded_number.substr(6, 3), units = padded_number.substr(9, 3);

  std::string out;
  out.reserve(160);
  std::string_view last_group;  // the last non-zero group added so far
  std::size_t last_start = 0;   // where its words begin in `out`
  const auto add = [&](std::string_view group, const std::string& words) {
    if (!out.empty()) out += ' ';
    last_start = out.size();
    last_group = group;
    out += words;
  };

  // A group of "001" takes the fixed singular phrase, not the group's words and the plural scale.
  if (milliards == "001") add(milliards, w.edin_miliard);
  else if (!IsZeroGroup(milliards)) add(milliards, SpellBulgarianGroup(milliards, BulgarianGender::Masculine) + w.miliarda);
  if (millions == "001") add(millions, w.edin_milion);
  else if (!IsZeroGroup(millions)) add(millions, SpellBulgarianGroup(millions, BulgarianGender::Masculine) + w.miliona);
  if (thousands == "001") add(thousands, w.hilyada);
  else if (!IsZeroGroup(thousands)) add(thousands, SpellBulgarianGroup(thousands, BulgarianGender::Feminine) + w.hilyadi);
  if (!IsZeroGroup(units)) add(units, SpellBulgarianGroup(units, BulgarianGender::Neuter));

  // "и" before the last group when it is one word and not the only one.
  if (last_start > 0 && GroupIsOneWord(last_group)) out.insert(last_start, w.i.substr(1));
  return out;
}

SpelledNumber SpellNumber(std::string_view digits) {
  for (char c : digits) {
    // Checked before padding, so a long text with a letter reports the letter, naming the whole
    // text.
    if (!IsDigit(c)) NotAnInteger(digits);
  }
  const std::string padded = PaddedNumber(digits);
  SpelledNumber s;
  s.turkish = SpellTurkish(padded);
  const std::size_t first = s.turkish.find_first_not_of(' ');
  // Only leading spaces go: zero becomes "sıfır " and 1001 becomes "bin bir ".
  s.turkish.erase(0, first == std::string::npos ? s.turkish.size() : first);
  s.bulgarian = SpellBulgarian(padded);
  return s;
}

}  // namespace tarvelo
