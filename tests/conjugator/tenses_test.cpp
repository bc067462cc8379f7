// The present and the aorist through the whole driver: the six forms as the finished
// sheet reads, the heading, the example line and the colours of the slots.

#include <gtest/gtest.h>

#include "conjugator/conjugate.h"
#include "conjugator/sound_rules.h"
#include "conjugator/tenses.h"
#include "tests/conjugator/conjugator_testing.h"

namespace tarvelo::conjugator {
namespace {

using testing::BgToUtf8;
using testing::CheckForms;
using testing::Drive;
using testing::Driven;
using testing::FormsCase;
using testing::Opts;
using testing::Split;
using testing::Tr;
using testing::TrToUtf8;

// Each case gives a verb, a space-separated option list and the six expected forms, ben to onlar,
// joined by ", ". Some cases add a fourth string, which here is always the infinitive with neg or
// abil folded in, such as gelmemek or okuyabilmek.
TEST(Present, FormsOfTheOptions) {
  // The particle vowel follows the last vowel of the form: muyum after geliyor, but mı after the
  // plural geliyorlar. In "se q" the particle stands after the whole personal form (geliyorsam
  // mı), not before the ending. The "mak" case has an empty stem, so each form starts straight
  // from the suffix vowel ı that the back vowel of -mak selects.
  CheckForms(Tense::Present, {
      {"gelmek", "", "geliyorum, geliyorsun, geliyor, geliyoruz, geliyorsunuz, geliyorlar"},
      {"gelmek", "neg", "gelmiyorum, gelmiyorsun, gelmiyor, gelmiyoruz, gelmiyorsunuz, gelmiyorlar", "gelmemek"},
      {"gelmek", "q", "geliyor muyum, geliyor musun, geliyor mu, geliyor muyuz, geliyor musunuz, geliyorlar mı"},
      {"gelmek", "neg q", "gelmiyor muyum, gelmiyor musun, gelmiyor mu, gelmiyor muyuz, gelmiyor musunuz, gelmiyorlar mı",
       "gelmemek"},
      {"gelmek", "abil", "gelebiliyorum, gelebiliyorsun, gelebiliyor, gelebiliyoruz, gelebiliyorsunuz, gelebiliyorlar",
       "gelebilmek"},
      {"gelmek", "neg abil", "gelemiyorum, gelemiyorsun, gelemiyor, gelemiyoruz, gelemiyorsunuz, gelemiyorlar", "gelememek"},
      {"gelmek", "di", "geliyordum, geliyordun, geliyordu, geliyorduk, geliyordunuz, geliyordular"},
      // The particle of onlar is "mu" like the others': geliyor muydular.
      {"gelmek", "di q", "geliyor muydum, geliyor muydun, geliyor muydu, geliyor muyduk, geliyor muydunuz, geliyor muydular"},
      {"gelmek", "mis", "geliyormuşum, geliyormuşsun, geliyormuş, geliyormuşuz, geliyormuşsunuz, geliyormuşlar"},
      {"gelmek", "mis q",
       "geliyor muymuşum, geliyor muymuşsun, geliyor muymuş, geliyor muymuşuz, geliyor muymuşsunuz, geliyor muymuşlar"},
      {"gelmek", "se", "geliyorsam, geliyorsan, geliyorsa, geliyorsak, geliyorsanız, geliyorsalar"},
      {"gelmek", "se q",
       "geliyorsam mı, geliyorsan mı, geliyorsa mı, geliyorsak mı, geliyorsanız mı, geliyorsalar mı"},
      {"gelmek", "neg abil di q",
       "gelemiyor muydum, gelemiyor muydun, gelemiyor muydu, gelemiyor muyduk, gelemiyor muydunuz, gelemiyor muydular",
       "gelememek"},
      {"okumak", "", "okuyorum, okuyorsun, okuyor, okuyoruz, okuyorsunuz, okuyorlar"},
      {"okumak", "neg", "okumuyorum, okumuyorsun, okumuyor, okumuyoruz, okumuyorsunuz, okumuyorlar", "okumamak"},
      {"okumak", "abil", "okuyabiliyorum, okuyabiliyorsun, okuyabiliyor, okuyabiliyoruz, okuyabiliyorsunuz, okuyabiliyorlar",
       "okuyabilmek"},
      {"okumak", "neg abil", "okuyamıyorum, okuyamıyorsun, okuyamıyor, okuyamıyoruz, okuyamıyorsunuz, okuyamıyorlar",
       "okuyamamak"},
      {"beklemek", "", "bekliyorum, bekliyorsun, bekliyor, bekliyoruz, bekliyorsunuz, bekliyorlar"},
      {"görmek", "q", "görüyor muyum, görüyor musun, görüyor mu, görüyor muyuz, görüyor musunuz, görüyorlar mı"},
      {"etmek", "", "ediyorum, ediyorsun, ediyor, ediyoruz, ediyorsunuz, ediyorlar"},
      {"etmek", "neg", "etmiyorum, etmiyorsun, etmiyor, etmiyoruz, etmiyorsunuz, etmiyorlar", "etmemek"},
      {"etmek", "abil", "edebiliyorum, edebiliyorsun, edebiliyor, edebiliyoruz, edebiliyorsunuz, edebiliyorlar", "edebilmek"},
      {"gitmek", "", "gidiyorum, gidiyorsun, gidiyor, gidiyoruz, gidiyorsunuz, gidiyorlar"},
      {"seyretmek", "", "seyrediyorum, seyrediyorsun, seyrediyor, seyrediyoruz, seyrediyorsunuz, seyrediyorlar"},
      {"yardım etmek", "", "yardım ediyorum, yardım ediyorsun, yardım ediyor, yardım ediyoruz, yardım ediyorsunuz, yardım ediyorlar"},
      // Only et, its compounds and git, güt, tat soften.
      {"öğretmek", "", "öğretiyorum, öğretiyorsun, öğretiyor, öğretiyoruz, öğretiyorsunuz, öğretiyorlar"},
      {"bekletmek", "", "bekletiyorum, bekletiyorsun, bekletiyor, bekletiyoruz, bekletiyorsunuz, bekletiyorlar"},
      {"yönetmek", "abil", "yönetebiliyorum, yönetebiliyorsun, yönetebiliyor, yönetebiliyoruz, yönetebiliyorsunuz, yönetebiliyorlar",
       "yönetebilmek"},
      // ye and de become yi and di before -iyor and a buffer "y".
      {"yemek", "", "yiyorum, yiyorsun, yiyor, yiyoruz, yiyorsunuz, yiyorlar"},
      {"demek", "", "diyorum, diyorsun, diyor, diyoruz, diyorsunuz, diyorlar"},
      {"yemek", "neg", "yemiyorum, yemiyorsun, yemiyor, yemiyoruz, yemiyorsunuz, yemiyorlar", "yememek"},
      {"yemek", "abil", "yiyebiliyorum, yiyebiliyorsun, yiyebiliyor, yiyebiliyoruz, yiyebiliyorsunuz, yiyebiliyorlar",
       "yiyebilmek"},
      {"yemek", "neg abil", "yiyemiyorum, yiyemiyorsun, yiyemiyor, yiyemiyoruz, yiyemiyorsunuz, yiyemiyorlar", "yiyememek"},
      {"mak", "", "ıyorum, ıyorsun, ıyor, ıyoruz, ıyorsunuz, ıyorlar"},
  });
}

// The aorist vowel depends on the stem. The sheet expects -ar for almak and yapmak, -ır/-ur/-ür
// for çalışmak, konuşmak and düşünmek, and -er for yenmek. The negative drops -z in ben and biz
// (gelmem, gelmeyiz) but keeps it in the other persons (gelmezsin).
TEST(Aorist, FormsOfTheOptions) {
  // et, git, tat and compounds of et such as kaybetmek, sabretmek and keşfetmek soften t to d
  // before a vowel (ederim, tadarım). yetmek, bitmek, öğretmek and bekletmek must keep their t.
  // Under abil, yemek takes yi before the buffer y (yiyebilirim), yet the plain and negative forms
  // stay ye (yerim, yemem).
  CheckForms(Tense::Aorist, {
      {"gelmek", "", "gelirim, gelirsin, gelir, geliriz, gelirsiniz, gelirler"},
      {"gelmek", "neg", "gelmem, gelmezsin, gelmez, gelmeyiz, gelmezsiniz, gelmezler"},
      {"gelmek", "q", "gelir miyim, gelir misin, gelir mi, gelir miyiz, gelir misiniz, gelirler mi"},
      {"gelmek", "neg q", "gelmez miyim, gelmez misin, gelmez mi, gelmez miyiz, gelmez misiniz, gelmezler mi"},
      {"gelmek", "abil", "gelebilirim, gelebilirsin, gelebilir, gelebiliriz, gelebilirsiniz, gelebilirler"},
      {"gelmek", "neg abil", "gelemem, gelemezsin, gelemez, gelemeyiz, gelemezsiniz, gelemezler"},
      {"almak", "", "alırım, alırsın, alır, alırız, alırsınız, alırlar"},
      {"almak", "neg", "almam, almazsın, almaz, almayız, almazsınız, almazlar"},
      {"almak", "abil", "alabilirim, alabilirsin, alabilir, alabiliriz, alabilirsiniz, alabilirler"},
      {"almak", "neg abil", "alamam, alamazsın, alamaz, alamayız, alamazsınız, alamazlar"},
      {"yapmak", "", "yaparım, yaparsın, yapar, yaparız, yaparsınız, yaparlar"},
      {"yapmak", "q", "yapar mıyım, yapar mısın, yapar mı, yapar mıyız, yapar mısınız, yaparlar mı"},
      {"yapmak", "di q", "yapar mıydım, yapar mıydın, yapar mıydı, yapar mıydık, yapar mıydınız, yapar mıydılar"},
      {"yapmak", "neg di", "yapmazdım, yapmazdın, yapmazdı, yapmazdık, yapmazdınız, yapmazdılar"},
      {"okumak", "", "okurum, okursun, okur, okuruz, okursunuz, okurlar"},
      {"okumak", "q", "okur muyum, okur musun, okur mu, okur muyuz, okur musunuz, okurlar mı"},
      {"okumak", "neg", "okumam, okumazsın, okumaz, okumayız, okumazsınız, okumazlar"},
      {"okumak", "abil", "okuyabilirim, okuyabilirsin, okuyabilir, okuyabiliriz, okuyabilirsiniz, okuyabilirler"},
      {"okumak", "neg abil", "okuyamam, okuyamazsın, okuyamaz, okuyamayız, okuyamazsınız, okuyamazlar"},
      {"beklemek", "", "beklerim, beklersin, bekler, bekleriz, beklersiniz, beklerler"},
      {"beklemek", "abil", "bekleyebilirim, bekleyebilirsin, bekleyebilir, bekleyebiliriz, bekleyebilirsiniz, bekleyebilirler"},
      {"beklemek", "neg abil", "bekleyemem, bekleyemezsin, bekleyemez, bekleyemeyiz, bekleyemezsiniz, bekleyemezler"},
      {"çalışmak", "", "çalışırım, çalışırsın, çalışır, çalışırız, çalışırsınız, çalışırlar"},
      {"konuşmak", "", "konuşurum, konuşursun, konuşur, konuşuruz, konuşursunuz, konuşurlar"},
      {"düşünmek", "", "düşünürüm, düşünürsün, düşünür, düşünürüz, düşünürsünüz, düşünürler"},
      {"görmek", "q", "görür müyüm, görür müsün, görür mü, görür müyüz, görür müsünüz, görürler mi"},
      {"görmek", "se", "görürsem, görürsen, görürse, görürsek, görürseniz, görürseler"},
      {"okumak", "mis", "okurmuşum, okurmuşsun, okurmuş, okurmuşuz, okurmuşsunuz, okurmuşlar"},
      {"okumak", "mis q", "okur muymuşum, okur muymuşsun, okur muymuş, okur muymuşuz, okur muymuşsunuz, okur muymuşlar"},
      {"okumak", "neg mis q",
       "okumaz mıymışım, okumaz mıymışsın, okumaz mıymış, okumaz mıymışız, okumaz mıymışsınız, okumaz mıymışlar"},
      {"okumak", "se", "okursam, okursan, okursa, okursak, okursanız, okursalar"},
      {"okumak", "se q", "okursam mı, okursan mı, okursa mı, okursak mı, okursanız mı, okursalar mı"},
      {"gelmek", "neg se", "gelmezsem, gelmezsen, gelmezse, gelmezsek, gelmezseniz, gelmezseler"},
      {"gelmek", "di", "gelirdim, gelirdin, gelirdi, gelirdik, gelirdiniz, gelirdiler"},
      {"gelmek", "abil mis", "gelebilirmişim, gelebilirmişsin, gelebilirmiş, gelebilirmişiz, gelebilirmişsiniz, gelebilirmişler"},
      // Softening: et, git, tat, the compounds of et; nothing else in -et.
      {"etmek", "", "ederim, edersin, eder, ederiz, edersiniz, ederler"},
      {"etmek", "neg", "etmem, etmezsin, etmez, etmeyiz, etmezsiniz, etmezler"},
      {"etmek", "abil", "edebilirim, edebilirsin, edebilir, edebiliriz, edebilirsiniz, edebilirler"},
      {"etmek", "neg abil", "edemem, edemezsin, edemez, edemeyiz, edemezsiniz, edemezler"},
      {"gitmek", "", "giderim, gidersin, gider, gideriz, gidersiniz, giderler"},
      {"gitmek", "abil", "gidebilirim, gidebilirsin, gidebilir, gidebiliriz, gidebilirsiniz, gidebilirler"},
      {"gitmek", "neg abil", "gidemem, gidemezsin, gidemez, gidemeyiz, gidemezsiniz, gidemezler"},
      {"tatmak", "", "tadarım, tadarsın, tadar, tadarız, tadarsınız, tadarlar"},
      {"kaybetmek", "", "kaybederim, kaybedersin, kaybeder, kaybederiz, kaybedersiniz, kaybederler"},
      {"sabretmek", "", "sabrederim, sabredersin, sabreder, sabrederiz, sabredersiniz, sabrederler"},
      {"keşfetmek", "", "keşfederim, keşfedersin, keşfeder, keşfederiz, keşfedersiniz, keşfederler"},
      {"yardım etmek", "", "yardım ederim, yardım edersin, yardım eder, yardım ederiz, yardım edersiniz, yardım ederler"},
      {"yetmek", "", "yeterim, yetersin, yeter, yeteriz, yetersiniz, yeterler"},
      {"bitmek", "", "biterim, bitersin, biter, biteriz, bitersiniz, biterler"},
      {"öğretmek", "", "öğretirim, öğretirsin, öğretir, öğretiriz, öğretirsiniz, öğretirler"},
      {"bekletmek", "", "bekletirim, bekletirsin, bekletir, bekletiriz, bekletirsiniz, bekletirler"},
      // To defeat: yenerim (yenirim is only the passive of yemek).
      {"yenmek", "", "yenerim, yenersin, yener, yeneriz, yenersiniz, yenerler"},
      {"yemek", "", "yerim, yersin, yer, yeriz, yersiniz, yerler"},
      {"demek", "", "derim, dersin, der, deriz, dersiniz, derler"},
      {"yemek", "neg", "yemem, yemezsin, yemez, yemeyiz, yemezsiniz, yemezler"},
      {"yemek", "abil", "yiyebilirim, yiyebilirsin, yiyebilir, yiyebiliriz, yiyebilirsiniz, yiyebilirler"},
      {"yemek", "neg abil", "yiyemem, yiyemezsin, yiyemez, yiyemeyiz, yiyemezsiniz, yiyemezler"},
      {"mak", "", "ırım, ırsın, ır, ırız, ırsınız, ırlar"},
  });
}

// The Bulgarian example line must follow the negative, the question and the compound options. Each
// expected sentence is compared after BgToUtf8 converts it.
TEST(ExampleLine, FollowsCompoundNegativeAndQuestion) {
  // One row per tense and option string, holding the expected example sentence as UTF-8.
  struct ExampleCase {
    Tense tense;
    const char* options;
    const char* example;
  } cases[] = {
      {Tense::Present, "", "Аз уча."},
      {Tense::Present, "neg q abil", "Аз не уча ли?"},
      {Tense::Present, "di q", "Аз учех ли?"},
      {Tense::Present, "neg mis", "Не бил съм учел. (изразява съмнение)."},
      {Tense::Present, "mis q", "Учел съм бил ли? (изразява съмнение)"},
      {Tense::Present, "neg se", "Ако не уча..."},
      {Tense::Aorist, "q", "Аз уча ли?"},
      {Tense::Aorist, "neg abil", "Аз не уча."},
      {Tense::Aorist, "di", "Аз учих. / Аз съм учил."},
      // A Cyrillic х in учих, in the negative as in the affirmative.
      {Tense::Aorist, "neg se q", "Аз не учих ли? / Аз не съм учил ли?"},
  };
  // Every case drives the same verb, gelmek, so the expected sentence depends only on the tense
  // and the options.
  for (const ExampleCase& c : cases) {
    const Driven r = Drive(c.tense, "gelmek", Opts(c.options));
    // ASSERT stops the test before the optional is dereferenced when the example is absent. The
    // streamed option string names the case that failed.
    ASSERT_TRUE(r.conjugation.example.has_value()) << c.options;
    EXPECT_EQ(BgToUtf8(*r.conjugation.example), c.example) << c.options;
  }
}

// Fixture for checking colours: Conjugate stores a driven result, and ColorOf then looks up
// colours in that result's sheet. ColorOf reads only the latest result, so each check must follow
// the Conjugate call it belongs to.
class SheetColours : public ::testing::Test {
 protected:
  // Replaces the stored result; nothing from an earlier call is kept.
  void Conjugate(Tense tense, const char* verb, const char* options) { result = Drive(tense, verb, Opts(options)); }
  // The colour of the n-th occurrence (from 0) of a text in the finished sheet as re1 reads it.
  rtf::Color ColorOf(const char* text, int nth = 0) {
    // The RTF is parsed again on every call, so each lookup sees the latest sheet.
    const rtf::Document doc = rtf::Document::Parse(result.conjugation.sheet_rtf);
    // Starting from -1 makes the first search begin at position 0.
    int p = -1;
    // Each pass searches from just past the previous hit. For nth = 1 and "lar", the first pass
    // finds the pronoun onlar at p0, and the second searches from p0 + 1 for the next match. The
    // text passes through Tr and SheetText, so it is matched in the sheet's own form.
    for (int i = 0; i <= nth; ++i) p = doc.Find(SheetText(Tr(text)), p + 1);
    // A negative position means the text was not found; this records the failure and names the
    // text.
    EXPECT_GE(p, 0) << text;
    // On a miss the colour {1, 2, 3} is returned so the caller's comparison also fails, without
    // asking for a format at a bad position. Only the format at the first character of the match
    // is read. "yum" therefore tests the colour of the y, not of the "um" after it.
    return p < 0 ? rtf::Color{1, 2, 3} : doc.ColorOf(doc.FormatAt(p));
  }
  // Set by Conjugate and read by ColorOf.
  Driven result;
};

// Each check looks at the first character of the first (or nth) match anywhere in the sheet. A
// check therefore depends on where its text first appears, not only on the form it describes.
TEST_F(SheetColours, SlotsShowInTheirColours) {
  // In "okur mu", the aorist suffix is "ur" and "mu" is the question particle.
  Conjugate(Tense::Aorist, "okumak", "q");
  // The stem stays plain black, {0, 0, 0}.
  EXPECT_EQ(ColorOf("ok"), (rtf::Color{0, 0, 0}));  // stem
  EXPECT_EQ(ColorOf("ur"), kRed);                  // the stem's u opens the red suffix
  EXPECT_EQ(ColorOf("mu"), kDarkGreen);            // particle
  EXPECT_EQ(ColorOf("yum"), kMagenta);             // the buffer "y" in _MO_
  EXPECT_EQ(ColorOf("um"), kBlue);                 // the ending after the particle
  EXPECT_EQ(ColorOf("lar", 1), kMagenta);  // onlar's ending before the particle (0 is the pronoun)

  // Negative aorist: "gelmez", then "sin" for the second person.
  Conjugate(Tense::Aorist, "gelmek", "neg");
  // The negative "me" takes the same red as the suffix "ur" in the question forms above.
  EXPECT_EQ(ColorOf("me"), kRed);
  // The -z of the negative aorist is blue, not the red of "me" before it.
  EXPECT_EQ(ColorOf("z"), kBlue);
  // The personal ending is magenta, as onlar's "lar" is above.
  EXPECT_EQ(ColorOf("sin"), kMagenta);

  // Ability present, okuyabiliyorum and the rest: one "yabil" and one "iyor" per person.
  Conjugate(Tense::Present, "okumak", "abil");
  // Six passes cover the six persons. With nth = i, each pass finds the i-th match, from ben to
  // onlar.
  for (int i = 0; i < 6; ++i) {
    // Blue marks the ability suffix here, so blue is the colour AbilityNegativeLeavesNothingBlue
    // rules out.
    EXPECT_EQ(ColorOf("yabil", i), kBlue);
    // The present suffix stays red when it follows the ability suffix.
    EXPECT_EQ(ColorOf("iyor", i), kRed);
  }
  // "geliyor muydum": the particle carries the past copula and the personal ending.
  Conjugate(Tense::Present, "gelmek", "di q");
  // The first "ydu" is read at its buffer y, which is magenta as in "yum" above.
  EXPECT_EQ(ColorOf("ydu"), kMagenta);
  // The first "nuz" comes from muydunuz, the ending after the copula, in blue.
  EXPECT_EQ(ColorOf("nuz"), kBlue);
}

// With "neg abil" the ability shows only as an e, as in gelemem and gelemiyorum. No e in the sheet
// may take the blue that "yabil" gets elsewhere. This test calls the library Conjugate with its
// own WorkSheet, passing the verb before the tense, instead of going through Drive.
TEST(Tenses, AbilityNegativeLeavesNothingBlue) {
  // Both tenses fuse abil with the negative the same way, so one loop checks each.
  for (Tense tense : {Tense::Present, Tense::Aorist}) {
    WorkSheet sheet;
    const Conjugation c = Conjugate("gelmek", tense, Opts("neg abil"), sheet);
    const rtf::Document doc = rtf::Document::Parse(c.sheet_rtf);
    // Positions in the plain text are passed to FormatAt, so both use the same character indexing.
    const std::u32string text = doc.PlainText();
    // The index is an int, because FormatAt and the streamed position take p. The size is cast
    // once for the bound.
    for (int p = 0; p < static_cast<int>(text.size()); ++p) {
      // Only the letter e is checked; other letters may still be blue.
      if (text[static_cast<std::size_t>(p)] == U'e') {
        // The streamed p names the first offending position.
        EXPECT_NE(doc.ColorOf(doc.FormatAt(p)), kBlue) << p;
      }
    }
  }
}

}  // namespace
}  // namespace tarvelo::conjugator
