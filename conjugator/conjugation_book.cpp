/*
 * Builds rich-text documents from conjugation sheets: ConjugationBook runs Conjugate for all nine
 * tenses with one reused WorkSheet and appends, per tense, a heading, then either the sheet's
 * paragraphs with its example or a red refusal line; SheetToTakeAway wraps one sheet that is
 * already RTF. Both set up the same font table (Turkish at 0 and 1, Cyrillic at 2) and a colour
 * table starting with the default entry. AppendSheet moves paragraphs across, translating colour
 * indexes and paragraph formats from the sheet's tables into the target document's.
 */
#include "conjugator/conjugation_book.h"

#include <algorithm>
#include <array>

#include "conjugator/conjugate.h"
#include "conjugator/sheet.h"
#include "platform/codepage.h"

namespace tarvelo::conjugator {
namespace {

// The book lists tenses in this order; TitleOf falls back to the first entry for a tense not
// listed here.
constexpr std::array<TenseTitle, 9> kTitles = {{
    {Tense::Present, "Şimdiki zaman", "-iyor", "Сегашно време"},
    {Tense::DefinitePast, "Görülen geçmiş zaman", "-di", "Минало свършено време"},
    {Tense::ReportedPast, "Duyulan geçmiş zaman", "-miş", "Минало несвидетелско време"},
    {Tense::Aorist, "Geniş zaman", "-r", "Широко време"},
    {Tense::Future, "Gelecek zaman", "-ecek", "Бъдеще време"},
    {Tense::Conditional, "Şart kipi", "-se", "Условно наклонение"},
    {Tense::Optative, "İstek kipi", "-e", "Желателно наклонение"},
    {Tense::Imperative, "Emir kipi", "-", "Повелително наклонение"},
    {Tense::Necessitative, "Gereklilik kipi", "-meli", "Необходимост („трябва“)"},
}};

// The book's fonts: the sheet's own two (the template's \f0 and the \f1 it uses without
// declaring, both Turkish text) and a Cyrillic one for the Bulgarian text.
constexpr int kTurkishFont = 0;
constexpr int kBulgarianFont = 2;
// Sizes are in half-points: 24 is 12 pt, the book's opening line uses 32 (16 pt) and MakeRun
// defaults to 20 (10 pt).
constexpr int kHeadingHalfPoints = 24;

std::u32string Utf32(std::string_view utf8) {
  // Our code pages do not hold every character of the titles (the quotes), so go by hand.
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the sequence length and `0x7F >> n` keeps its payload bits; for "Ş" (C5
    // 9E), n is 2, c starts at 0x05, and 0x05 << 6 | 0x1E gives 0x15E.
    const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n && i + k < utf8.size(); ++k) c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out += c;
    i += static_cast<std::size_t>(n);
  }
  return out;
}

rtf::Run MakeRun(std::u32string text, int font, bool bold, bool italic = false, int color = 0,
                 int half_points = 20) {
  rtf::CharFormat f;
  f.font = font;
  f.bold = bold;
  f.italic = italic;
  f.color = color;
  f.half_points = half_points;
  return rtf::Run{std::move(text), f};
}

void AddParagraph(rtf::Document& book, std::vector<rtf::Run> runs) {
  rtf::Paragraph p;
  p.runs = std::move(runs);
  book.MutableParagraphs().push_back(std::move(p));
}

// The sheet's paragraphs, their colours and paragraph formats taken into the book.
void AppendSheet(rtf::Document& book, const rtf::Document& sheet) {
  for (const rtf::Paragraph& from : sheet.Paragraphs()) {
    rtf::Paragraph p;
    for (rtf::Run r : from.runs) {
      // Colour 0 means the default and needs no mapping; any other index points into the sheet's
      // colour table, so it is translated through the colour value into the book's index.
      if (r.format.color != 0) r.format.color = book.ColorIndex(sheet.ColorOf(r.format));
      p.runs.push_back(std::move(r));
    }
    rtf::ParagraphFormat format = sheet.FormatOf(from);
    if (format.mark_format.color != 0) format.mark_format.color = book.ColorIndex(sheet.ColorOf(format.mark_format));
    p.format = book.InternFormat(format);
    book.MutableParagraphs().push_back(std::move(p));
  }
}

}  // namespace

const TenseTitle& TitleOf(Tense tense) {
  for (const TenseTitle& t : kTitles) {
    if (t.tense == tense) return t;
  }
  return kTitles[0];
}

std::optional<rtf::Document> ConjugationBook(std::string_view infinitive, const ConjugationOptions& options,
                                             std::string& message) {
  rtf::Document book;
  book.MutableFonts() = {{"Lumetra", 162, 2}, {"Lumetra", 162, 2}, {"Lumetra", 204, 2}};
  book.MutableFontNumbers() = {0, 1, 2};
  // The default entry holds index 0, so colour 0 keeps meaning "no colour" and red gets an index
  // of its own.
  book.MutableColors() = {rtf::Color{}};
  const int red = book.ColorIndex(kRed);

  WorkSheet worker;
  bool first = true;
  for (const TenseTitle& title : kTitles) {
    // Each call clears and reloads the same worker, so its document must be appended before the
    // next tense runs.
    const Conjugation c = Conjugate(infinitive, title.tense, options, worker);
    // An input refusal does not depend on the tense, so the first tense already ends the book with
    // the driver's message.
    if (c.InputRefused()) {
      message = c.message;
      return std::nullopt;
    }
    if (first) {
      AddParagraph(book, {MakeRun(SheetText(c.input), kTurkishFont, true, false, 0, 32)});
      first = false;
    }
    AddParagraph(book, {});
    AddParagraph(book, {MakeRun(Utf32(title.turkish) + U" (" + Utf32(title.suffix) + U") \u2014 ", kTurkishFont,
                                true, false, 0, kHeadingHalfPoints),
                        MakeRun(Utf32(title.bulgarian), kBulgarianFont, true, false, 0, kHeadingHalfPoints)});
    if (c.status == Conjugation::Status::NoCombination) {
      // The message is empty for an ordinary refusal and set only for a refusal with its own
      // reason, such as the negative of a negative infinitive.
      const std::u32string why = c.message.empty() ? Utf32("Не съществува такава комбинация!")
                                                   : rtf::Decode(c.message, CodePage::Windows1251);
      AddParagraph(book, {MakeRun(why, kBulgarianFont, true, false, red)});
      continue;
    }
    AppendSheet(book, worker.document);
    if (c.example && !c.example->empty()) {
      AddParagraph(book, {MakeRun(rtf::Decode(*c.example, CodePage::Windows1251), kBulgarianFont, false, true)});
    }
  }
  return book;
}

rtf::Document SheetToTakeAway(std::string_view heading, std::string_view sheet_rtf, std::string_view example) {
  rtf::Document doc;
  doc.MutableFonts() = {{"Lumetra", 162, 2}, {"Lumetra", 162, 2}, {"Lumetra", 204, 2}};
  doc.MutableFontNumbers() = {0, 1, 2};
  doc.MutableColors() = {rtf::Color{}};
  if (!heading.empty()) AddParagraph(doc, {MakeRun(SheetText(heading), kTurkishFont, true, false, 0, kHeadingHalfPoints)});
  const rtf::Document sheet = rtf::Document::Parse(sheet_rtf);
  // The sheets' fonts are the Turkish \f0 and \f1; the no-combination sheet's Bulgarian
  // text goes into the Cyrillic font.
  rtf::Document moved = sheet;
  for (rtf::Paragraph& p : moved.MutableParagraphs()) {
    for (rtf::Run& r : p.runs) {
      // Any run holding a character from U+0400 to U+04FF moves to the Cyrillic font; other runs
      // outside fonts 0 and 1 move to font 0, so every run uses a font the new table declares.
      const bool cyrillic = std::any_of(r.text.begin(), r.text.end(), [](char32_t c) { return c >= 0x400 && c < 0x500; });
      if (cyrillic) r.format.font = kBulgarianFont;
      else if (r.format.font != 0 && r.format.font != 1) r.format.font = kTurkishFont;
    }
  }
  AppendSheet(doc, moved);
  if (!example.empty()) AddParagraph(doc, {MakeRun(rtf::Decode(example, CodePage::Windows1251), kBulgarianFont, false, true)});
  return doc;
}

}  // namespace tarvelo::conjugator
