// The definite past, reported past, imperative, future, conditional, optative and
// necessitative through the driver: the six forms of the finished sheet, the heading,
// the example line, the refused combinations and the colours of the slots; and a walk
// over every tense and option combination for verbs of every shape.

#include <gtest/gtest.h>

#include <optional>

#include "conjugator/conjugate.h"
#include "conjugator/sheet_filling.h"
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

// The past's d turns to t after a voiceless consonant (gittim, baktım), and the question particle
// stands apart, following the last vowel: okudular mı. The -miş compound is refused here, so no
// row uses mis. The empty stem of "mak" leaves only the suffixes, in back harmony.
TEST(DefinitePast, FormsOfTheOptions) {
  // Each row gives a verb, the options separated by spaces, and the six forms from ben to onlar
  // joined by ", ".
  CheckForms(Tense::DefinitePast, {
      {"gelmek", "", "geldim, geldin, geldi, geldik, geldiniz, geldiler"},
      {"gelmek", "q", "geldim mi, geldin mi, geldi mi, geldik mi, geldiniz mi, geldiler mi"},
      {"okumak", "", "okudum, okudun, okudu, okuduk, okudunuz, okudular"},
      {"okumak", "q", "okudum mu, okudun mu, okudu mu, okuduk mu, okudunuz mu, okudular mı"},
      {"okumak", "neg q", "okumadım mı, okumadın mı, okumadı mı, okumadık mı, okumadınız mı, okumadılar mı"},
      {"gitmek", "", "gittim, gittin, gitti, gittik, gittiniz, gittiler"},
      {"etmek", "", "ettim, ettin, etti, ettik, ettiniz, ettiler"},
      {"konuşmak", "", "konuştum, konuştun, konuştu, konuştuk, konuştunuz, konuştular"},
      {"bakmak", "", "baktım, baktın, baktı, baktık, baktınız, baktılar"},
      {"görmek", "", "gördüm, gördün, gördü, gördük, gördünüz, gördüler"},
      // Negative and ability leave the heading alone.
      {"gelmek", "neg", "gelmedim, gelmedin, gelmedi, gelmedik, gelmediniz, gelmediler"},
      {"gelmek", "abil", "gelebildim, gelebildin, gelebildi, gelebildik, gelebildiniz, gelebildiler"},
      {"gelmek", "neg abil", "gelemedim, gelemedin, gelemedi, gelemedik, gelemediniz, gelemediler"},
      {"etmek", "abil", "edebildim, edebildin, edebildi, edebildik, edebildiniz, edebildiler"},
      {"öğretmek", "abil", "öğretebildim, öğretebildin, öğretebildi, öğretebildik, öğretebildiniz, öğretebildiler"},
      {"yardım etmek", "abil",
       "yardım edebildim, yardım edebildin, yardım edebildi, yardım edebildik, yardım edebildiniz, yardım edebildiler"},
      {"gelmek", "di", "geldiydim, geldiydin, geldiydi, geldiydik, geldiydiniz, geldiydiler"},
      {"gelmek", "di q", "geldi miydim, geldi miydin, geldi miydi, geldi miydik, geldi miydiniz, geldi miydiler"},
      {"gelmek", "se", "geldiysem, geldiysen, geldiyse, geldiysek, geldiyseniz, geldiyseler"},
      {"okumak", "se", "okuduysam, okuduysan, okuduysa, okuduysak, okuduysanız, okuduysalar"},
      {"gelmek", "se q", "geldiysem mi, geldiysen mi, geldiyse mi, geldiysek mi, geldiyseniz mi, geldiyseler mi"},
      {"yemek", "", "yedim, yedin, yedi, yedik, yediniz, yediler"},
      {"yemek", "abil", "yiyebildim, yiyebildin, yiyebildi, yiyebildik, yiyebildiniz, yiyebildiler"},
      {"yemek", "neg abil", "yiyemedim, yiyemedin, yiyemedi, yiyemedik, yiyemediniz, yiyemediler"},
      {"mak", "", "dım, dın, dı, dık, dınız, dılar"},
  });
}

// The fourth field, present only in some rows, is the expected heading: the negative and the
// ability turn it into the matching infinitive, gelmemek or gelebilmek. In the question the onlar
// form keeps -ler before the particle, gelmişler mi, while the other persons attach their ending
// to the particle.
TEST(ReportedPast, FormsOfTheOptions) {
  // Negative and ability together give -eme- before -miş, gelememişim, and after a vowel stem the
  // buffer y comes first, okuyamamış.
  CheckForms(Tense::ReportedPast, {
      {"gelmek", "", "gelmişim, gelmişsin, gelmiş, gelmişiz, gelmişsiniz, gelmişler"},
      {"gelmek", "q", "gelmiş miyim, gelmiş misin, gelmiş mi, gelmiş miyiz, gelmiş misiniz, gelmişler mi"},
      {"okumak", "", "okumuşum, okumuşsun, okumuş, okumuşuz, okumuşsunuz, okumuşlar"},
      {"okumak", "q", "okumuş muyum, okumuş musun, okumuş mu, okumuş muyuz, okumuş musunuz, okumuşlar mı"},
      {"görmek", "", "görmüşüm, görmüşsün, görmüş, görmüşüz, görmüşsünüz, görmüşler"},
      {"gelmek", "neg", "gelmemişim, gelmemişsin, gelmemiş, gelmemişiz, gelmemişsiniz, gelmemişler", "gelmemek"},
      {"gelmek", "abil", "gelebilmişim, gelebilmişsin, gelebilmiş, gelebilmişiz, gelebilmişsiniz, gelebilmişler",
       "gelebilmek"},
      {"gelmek", "neg abil", "gelememişim, gelememişsin, gelememiş, gelememişiz, gelememişsiniz, gelememişler",
       "gelememek"},
      {"okumak", "neg abil q",
       "okuyamamış mıyım, okuyamamış mısın, okuyamamış mı, okuyamamış mıyız, okuyamamış mısınız, okuyamamışlar mı",
       "okuyamamak"},
      {"etmek", "", "etmişim, etmişsin, etmiş, etmişiz, etmişsiniz, etmişler"},
      {"etmek", "abil", "edebilmişim, edebilmişsin, edebilmiş, edebilmişiz, edebilmişsiniz, edebilmişler", "edebilmek"},
      {"yemek", "abil", "yiyebilmişim, yiyebilmişsin, yiyebilmiş, yiyebilmişiz, yiyebilmişsiniz, yiyebilmişler",
       "yiyebilmek"},
      {"yemek", "neg", "yememişim, yememişsin, yememiş, yememişiz, yememişsiniz, yememişler", "yememek"},
      {"gelmek", "di", "gelmiştim, gelmiştin, gelmişti, gelmiştik, gelmiştiniz, gelmiştiler"},
      {"gelmek", "di q", "gelmiş miydim, gelmiş miydin, gelmiş miydi, gelmiş miydik, gelmiş miydiniz, gelmiş miydiler"},
      {"gelmek", "mis", "gelmişmişim, gelmişmişsin, gelmişmiş, gelmişmişiz, gelmişmişsiniz, gelmişmişler"},
      {"gelmek", "mis q",
       "gelmiş miymişim, gelmiş miymişsin, gelmiş miymiş, gelmiş miymişiz, gelmiş miymişsiniz, gelmiş miymişler"},
      {"gelmek", "se", "gelmişsem, gelmişsen, gelmişse, gelmişsek, gelmişseniz, gelmişseler"},
      {"okumak", "se", "okumuşsam, okumuşsan, okumuşsa, okumuşsak, okumuşsanız, okumuşsalar"},
      {"gelmek", "se q", "gelmişsem mi, gelmişsen mi, gelmişse mi, gelmişsek mi, gelmişseniz mi, gelmişseler mi"},
      {"mak", "", "mışım, mışsın, mış, mışız, mışsınız, mışlar"},
  });
}

// The ben line is always empty, so each row starts with ", ". The siz form shows its optional [iz]
// ending, and et, git and tat soften only before a vowel: edelim and gidin, but etsin.
TEST(Imperative, FormsOfTheOptions) {
  // A negative stem takes the y buffer before a vowel: gelmeyelim, okumayın[ız].
  CheckForms(Tense::Imperative, {
      {"gelmek", "", ", gel, gelsin, gelelim, gelin[iz], gelsinler"},
      {"okumak", "", ", oku, okusun, okuyalım, okuyun[uz], okusunlar"},
      {"görmek", "", ", gör, görsün, görelim, görün[üz], görsünler"},
      {"etmek", "", ", et, etsin, edelim, edin[iz], etsinler"},
      {"gitmek", "", ", git, gitsin, gidelim, gidin[iz], gitsinler"},
      {"tatmak", "", ", tat, tatsın, tadalım, tadın[ız], tatsınlar"},
      {"yardım etmek", "", ", yardım et, yardım etsin, yardım edelim, yardım edin[iz], yardım etsinler"},
      // Only et, its compounds and git, güt, tat soften.
      {"öğretmek", "", ", öğret, öğretsin, öğretelim, öğretin[iz], öğretsinler"},
      {"bekletmek", "", ", beklet, bekletsin, bekletelim, bekletin[iz], bekletsinler"},
      {"gelmek", "neg", ", gelme, gelmesin, gelmeyelim, gelmeyin[iz], gelmesinler"},
      {"okumak", "neg", ", okuma, okumasın, okumayalım, okumayın[ız], okumasınlar"},
      {"etmek", "neg", ", etme, etmesin, etmeyelim, etmeyin[iz], etmesinler"},
      // The question exists for the third persons only.
      {"gelmek", "q", ", , gelsin mi, , , gelsinler mi"},
      {"okumak", "q", ", , okusun mu, , , okusunlar mı"},
      {"gelmek", "neg q", ", , gelmesin mi, , , gelmesinler mi"},
      {"yemek", "", ", ye, yesin, yiyelim, yiyin[iz], yesinler"},
      {"yemek", "neg", ", yeme, yemesin, yemeyelim, yemeyin[iz], yemesinler"},
      {"mak", "", ", , sın, alım, ın[ız], sınlar"},
  });
}

// The k of -ecek turns to ğ before a vowel ending, geleceğim but geleceksin. Softening stems
// soften before the vowel, edeceğim and sabredeceğim, while öğretmek and yetmek keep their t.
TEST(Future, FormsOfTheOptions) {
  // In the negative question the particle follows the whole negative future, gelmeyecek miyim, and
  // the onlar line keeps -ler before it.
  CheckForms(Tense::Future, {
      {"gelmek", "", "geleceğim, geleceksin, gelecek, geleceğiz, geleceksiniz, gelecekler"},
      {"gelmek", "neg", "gelmeyeceğim, gelmeyeceksin, gelmeyecek, gelmeyeceğiz, gelmeyeceksiniz, gelmeyecekler"},
      {"gelmek", "q", "gelecek miyim, gelecek misin, gelecek mi, gelecek miyiz, gelecek misiniz, gelecekler mi"},
      {"gelmek", "neg q",
       "gelmeyecek miyim, gelmeyecek misin, gelmeyecek mi, gelmeyecek miyiz, gelmeyecek misiniz, gelmeyecekler mi"},
      {"almak", "", "alacağım, alacaksın, alacak, alacağız, alacaksınız, alacaklar"},
      {"almak", "q", "alacak mıyım, alacak mısın, alacak mı, alacak mıyız, alacak mısınız, alacaklar mı"},
      {"okumak", "", "okuyacağım, okuyacaksın, okuyacak, okuyacağız, okuyacaksınız, okuyacaklar"},
      {"okumak", "neg", "okumayacağım, okumayacaksın, okumayacak, okumayacağız, okumayacaksınız, okumayacaklar"},
      {"okumak", "abil",
       "okuyabileceğim, okuyabileceksin, okuyabilecek, okuyabileceğiz, okuyabileceksiniz, okuyabilecekler"},
      {"okumak", "neg abil",
       "okuyamayacağım, okuyamayacaksın, okuyamayacak, okuyamayacağız, okuyamayacaksınız, okuyamayacaklar"},
      {"beklemek", "", "bekleyeceğim, bekleyeceksin, bekleyecek, bekleyeceğiz, bekleyeceksiniz, bekleyecekler"},
      {"görmek", "", "göreceğim, göreceksin, görecek, göreceğiz, göreceksiniz, görecekler"},
      {"etmek", "", "edeceğim, edeceksin, edecek, edeceğiz, edeceksiniz, edecekler"},
      {"etmek", "neg", "etmeyeceğim, etmeyeceksin, etmeyecek, etmeyeceğiz, etmeyeceksiniz, etmeyecekler"},
      {"etmek", "abil", "edebileceğim, edebileceksin, edebilecek, edebileceğiz, edebileceksiniz, edebilecekler"},
      {"gitmek", "", "gideceğim, gideceksin, gidecek, gideceğiz, gideceksiniz, gidecekler"},
      {"sabretmek", "", "sabredeceğim, sabredeceksin, sabredecek, sabredeceğiz, sabredeceksiniz, sabredecekler"},
      {"yardım etmek", "",
       "yardım edeceğim, yardım edeceksin, yardım edecek, yardım edeceğiz, yardım edeceksiniz, yardım edecekler"},
      {"öğretmek", "", "öğreteceğim, öğreteceksin, öğretecek, öğreteceğiz, öğreteceksiniz, öğretecekler"},
      {"yetmek", "", "yeteceğim, yeteceksin, yetecek, yeteceğiz, yeteceksiniz, yetecekler"},
      // ye and de become yi and di before the buffer; a plain negative keeps ye.
      {"yemek", "", "yiyeceğim, yiyeceksin, yiyecek, yiyeceğiz, yiyeceksiniz, yiyecekler"},
      {"demek", "", "diyeceğim, diyeceksin, diyecek, diyeceğiz, diyeceksiniz, diyecekler"},
      {"yemek", "neg", "yemeyeceğim, yemeyeceksin, yemeyecek, yemeyeceğiz, yemeyeceksiniz, yemeyecekler"},
      {"yemek", "abil", "yiyebileceğim, yiyebileceksin, yiyebilecek, yiyebileceğiz, yiyebileceksiniz, yiyebilecekler"},
      {"yemek", "neg abil", "yiyemeyeceğim, yiyemeyeceksin, yiyemeyecek, yiyemeyeceğiz, yiyemeyeceksiniz, yiyemeyecekler"},
      {"gelmek", "di", "gelecektim, gelecektin, gelecekti, gelecektik, gelecektiniz, gelecektiler"},
      {"gelmek", "di q", "gelecek miydim, gelecek miydin, gelecek miydi, gelecek miydik, gelecek miydiniz, gelecek miydiler"},
      {"almak", "neg di", "almayacaktım, almayacaktın, almayacaktı, almayacaktık, almayacaktınız, almayacaktılar"},
      {"gelmek", "mis", "gelecekmişim, gelecekmişsin, gelecekmiş, gelecekmişiz, gelecekmişsiniz, gelecekmişler"},
      {"okumak", "mis q",
       "okuyacak mıymışım, okuyacak mıymışsın, okuyacak mıymış, okuyacak mıymışız, okuyacak mıymışsınız, "
       "okuyacak mıymışlar"},
      {"gelmek", "se", "geleceksem, geleceksen, gelecekse, geleceksek, gelecekseniz, gelecekseler"},
      {"okumak", "se", "okuyacaksam, okuyacaksan, okuyacaksa, okuyacaksak, okuyacaksanız, okuyacaksalar"},
      {"gelmek", "se q", "geleceksem mi, geleceksen mi, gelecekse mi, geleceksek mi, gelecekseniz mi, gelecekseler mi"},
      {"gelmek", "abil di", "gelebilecektim, gelebilecektin, gelebilecekti, gelebilecektik, gelebilecektiniz, gelebilecektiler"},
      {"gelmek", "neg abil di",
       "gelemeyecektim, gelemeyecektin, gelemeyecekti, gelemeyecektik, gelemeyecektiniz, gelemeyecektiler"},
      {"mak", "", "acağım, acaksın, acak, acağız, acaksınız, acaklar"},
  });
}

// The ability suffix is the only place here where a stem meets a vowel, so only etmek with abil
// softens, edebilsem.
TEST(Conditional, FormsOfTheOptions) {
  // Compound -se is refused, so no row uses se. di and mis add y after the vowel of -se:
  // gelseydim, gelseymişim.
  CheckForms(Tense::Conditional, {
      {"gelmek", "", "gelsem, gelsen, gelse, gelsek, gelseniz, gelseler"},
      {"gelmek", "neg", "gelmesem, gelmesen, gelmese, gelmesek, gelmeseniz, gelmeseler"},
      {"gelmek", "q", "gelsem mi, gelsen mi, gelse mi, gelsek mi, gelseniz mi, gelseler mi"},
      {"okumak", "", "okusam, okusan, okusa, okusak, okusanız, okusalar"},
      {"okumak", "q", "okusam mı, okusan mı, okusa mı, okusak mı, okusanız mı, okusalar mı"},
      {"okumak", "neg", "okumasam, okumasan, okumasa, okumasak, okumasanız, okumasalar"},
      {"almak", "", "alsam, alsan, alsa, alsak, alsanız, alsalar"},
      {"görmek", "", "görsem, görsen, görse, görsek, görseniz, görseler"},
      {"yemek", "", "yesem, yesen, yese, yesek, yeseniz, yeseler"},
      // -se begins with a consonant: no softening but before the ability suffix.
      {"etmek", "", "etsem, etsen, etse, etsek, etseniz, etseler"},
      {"gitmek", "", "gitsem, gitsen, gitse, gitsek, gitseniz, gitseler"},
      {"etmek", "abil", "edebilsem, edebilsen, edebilse, edebilsek, edebilseniz, edebilseler"},
      {"gelmek", "abil", "gelebilsem, gelebilsen, gelebilse, gelebilsek, gelebilseniz, gelebilseler"},
      {"okumak", "abil", "okuyabilsem, okuyabilsen, okuyabilse, okuyabilsek, okuyabilseniz, okuyabilseler"},
      {"gelmek", "neg abil", "gelemesem, gelemesen, gelemese, gelemesek, gelemeseniz, gelemeseler"},
      {"okumak", "neg abil", "okuyamasam, okuyamasan, okuyamasa, okuyamasak, okuyamasanız, okuyamasalar"},
      {"almak", "abil q", "alabilsem mi, alabilsen mi, alabilse mi, alabilsek mi, alabilseniz mi, alabilseler mi"},
      {"yemek", "abil", "yiyebilsem, yiyebilsen, yiyebilse, yiyebilsek, yiyebilseniz, yiyebilseler"},
      {"gelmek", "di", "gelseydim, gelseydin, gelseydi, gelseydik, gelseydiniz, gelseydiler"},
      {"okumak", "di", "okusaydım, okusaydın, okusaydı, okusaydık, okusaydınız, okusaydılar"},
      {"gelmek", "di q", "gelse miydim, gelse miydin, gelse miydi, gelse miydik, gelse miydiniz, gelse miydiler"},
      {"gelmek", "mis", "gelseymişim, gelseymişsin, gelseymiş, gelseymişiz, gelseymişsiniz, gelseymişler"},
      {"okumak", "mis q",
       "okusa mıymışım, okusa mıymışsın, okusa mıymış, okusa mıymışız, okusa mıymışsınız, okusa mıymışlar"},
      {"mak", "", "sam, san, sa, sak, sanız, salar"},
  });
}

// The ben form takes -eyim, the biz form -elim, and the others -e plus the person ending: geleyim,
// gelelim, gelesin. A y comes in after a vowel stem, okuyayım.
TEST(Optative, FormsOfTheOptions) {
  // The negative plus the ability gives -emeye- before the person ending, gelemeyeyim, and
  // okuyamayayım after a back vowel stem.
  CheckForms(Tense::Optative, {
      {"gelmek", "", "geleyim, gelesin, gele, gelelim, gelesiniz, geleler"},
      {"gelmek", "neg", "gelmeyeyim, gelmeyesin, gelmeye, gelmeyelim, gelmeyesiniz, gelmeyeler"},
      {"gelmek", "q", "geleyim mi, gelesin mi, gele mi, gelelim mi, gelesiniz mi, geleler mi"},
      {"okumak", "", "okuyayım, okuyasın, okuya, okuyalım, okuyasınız, okuyalar"},
      {"okumak", "q", "okuyayım mı, okuyasın mı, okuya mı, okuyalım mı, okuyasınız mı, okuyalar mı"},
      {"okumak", "neg", "okumayayım, okumayasın, okumaya, okumayalım, okumayasınız, okumayalar"},
      {"almak", "", "alayım, alasın, ala, alalım, alasınız, alalar"},
      {"görmek", "", "göreyim, göresin, göre, görelim, göresiniz, göreler"},
      {"beklemek", "", "bekleyeyim, bekleyesin, bekleye, bekleyelim, bekleyesiniz, bekleyeler"},
      // ye becomes yi before the buffer; a plain negative keeps it.
      {"yemek", "", "yiyeyim, yiyesin, yiye, yiyelim, yiyesiniz, yiyeler"},
      {"yemek", "neg", "yemeyeyim, yemeyesin, yemeye, yemeyelim, yemeyesiniz, yemeyeler"},
      {"yemek", "abil", "yiyebileyim, yiyebilesin, yiyebile, yiyebilelim, yiyebilesiniz, yiyebileler"},
      {"etmek", "", "edeyim, edesin, ede, edelim, edesiniz, edeler"},
      {"etmek", "neg", "etmeyeyim, etmeyesin, etmeye, etmeyelim, etmeyesiniz, etmeyeler"},
      {"etmek", "abil", "edebileyim, edebilesin, edebile, edebilelim, edebilesiniz, edebileler"},
      {"gitmek", "", "gideyim, gidesin, gide, gidelim, gidesiniz, gideler"},
      {"sabretmek", "", "sabredeyim, sabredesin, sabrede, sabredelim, sabredesiniz, sabredeler"},
      {"öğretmek", "", "öğreteyim, öğretesin, öğrete, öğretelim, öğretesiniz, öğreteler"},
      {"bekletmek", "", "bekleteyim, bekletesin, beklete, bekletelim, bekletesiniz, bekleteler"},
      {"gelmek", "abil", "gelebileyim, gelebilesin, gelebile, gelebilelim, gelebilesiniz, gelebileler"},
      {"okumak", "abil", "okuyabileyim, okuyabilesin, okuyabile, okuyabilelim, okuyabilesiniz, okuyabileler"},
      {"gelmek", "neg abil", "gelemeyeyim, gelemeyesin, gelemeye, gelemeyelim, gelemeyesiniz, gelemeyeler"},
      {"okumak", "neg abil", "okuyamayayım, okuyamayasın, okuyamaya, okuyamayalım, okuyamayasınız, okuyamayalar"},
      {"gelmek", "di", "geleydim, geleydin, geleydi, geleydik, geleydiniz, geleydiler"},
      {"okumak", "di", "okuyaydım, okuyaydın, okuyaydı, okuyaydık, okuyaydınız, okuyaydılar"},
      {"gelmek", "di q", "gele miydim, gele miydin, gele miydi, gele miydik, gele miydiniz, gele miydiler"},
      {"gelmek", "mis", "geleymişim, geleymişsin, geleymiş, geleymişiz, geleymişsiniz, geleymişler"},
      {"okumak", "mis q",
       "okuya mıymışım, okuya mıymışsın, okuya mıymış, okuya mıymışız, okuya mıymışsınız, okuya mıymışlar"},
      {"mak", "", "ayım, asın, a, alım, asınız, alar"},
  });
}

// A y joins the vowel endings of the ben and biz forms to -meli, gelmeliyim and gelmeliyiz; the
// other persons attach directly, gelmelisin.
TEST(Necessitative, FormsOfTheOptions) {
  // Before the ability suffix, etmek softens to edebilmeli, while the plain etmek and gitmek keep
  // their t before the consonant of -meli.
  CheckForms(Tense::Necessitative, {
      {"gelmek", "", "gelmeliyim, gelmelisin, gelmeli, gelmeliyiz, gelmelisiniz, gelmeliler"},
      {"gelmek", "neg", "gelmemeliyim, gelmemelisin, gelmemeli, gelmemeliyiz, gelmemelisiniz, gelmemeliler"},
      {"gelmek", "q", "gelmeli miyim, gelmeli misin, gelmeli mi, gelmeli miyiz, gelmeli misiniz, gelmeliler mi"},
      {"gelmek", "neg q",
       "gelmemeli miyim, gelmemeli misin, gelmemeli mi, gelmemeli miyiz, gelmemeli misiniz, gelmemeliler mi"},
      {"okumak", "", "okumalıyım, okumalısın, okumalı, okumalıyız, okumalısınız, okumalılar"},
      {"okumak", "q", "okumalı mıyım, okumalı mısın, okumalı mı, okumalı mıyız, okumalı mısınız, okumalılar mı"},
      {"okumak", "neg", "okumamalıyım, okumamalısın, okumamalı, okumamalıyız, okumamalısınız, okumamalılar"},
      {"almak", "", "almalıyım, almalısın, almalı, almalıyız, almalısınız, almalılar"},
      {"yemek", "", "yemeliyim, yemelisin, yemeli, yemeliyiz, yemelisiniz, yemeliler"},
      {"etmek", "", "etmeliyim, etmelisin, etmeli, etmeliyiz, etmelisiniz, etmeliler"},
      {"gitmek", "", "gitmeliyim, gitmelisin, gitmeli, gitmeliyiz, gitmelisiniz, gitmeliler"},
      {"etmek", "abil", "edebilmeliyim, edebilmelisin, edebilmeli, edebilmeliyiz, edebilmelisiniz, edebilmeliler"},
      {"gelmek", "abil", "gelebilmeliyim, gelebilmelisin, gelebilmeli, gelebilmeliyiz, gelebilmelisiniz, gelebilmeliler"},
      {"okumak", "abil",
       "okuyabilmeliyim, okuyabilmelisin, okuyabilmeli, okuyabilmeliyiz, okuyabilmelisiniz, okuyabilmeliler"},
      {"gelmek", "neg abil", "gelememeliyim, gelememelisin, gelememeli, gelememeliyiz, gelememelisiniz, gelememeliler"},
      {"okumak", "neg abil",
       "okuyamamalıyım, okuyamamalısın, okuyamamalı, okuyamamalıyız, okuyamamalısınız, okuyamamalılar"},
      {"yemek", "abil", "yiyebilmeliyim, yiyebilmelisin, yiyebilmeli, yiyebilmeliyiz, yiyebilmelisiniz, yiyebilmeliler"},
      {"gelmek", "di", "gelmeliydim, gelmeliydin, gelmeliydi, gelmeliydik, gelmeliydiniz, gelmeliydiler"},
      {"okumak", "di", "okumalıydım, okumalıydın, okumalıydı, okumalıydık, okumalıydınız, okumalıydılar"},
      {"gelmek", "di q",
       "gelmeli miydim, gelmeli miydin, gelmeli miydi, gelmeli miydik, gelmeli miydiniz, gelmeli miydiler"},
      {"gelmek", "mis", "gelmeliymişim, gelmeliymişsin, gelmeliymiş, gelmeliymişiz, gelmeliymişsiniz, gelmeliymişler"},
      {"okumak", "mis q",
       "okumalı mıymışım, okumalı mıymışsın, okumalı mıymış, okumalı mıymışız, okumalı mıymışsınız, okumalı mıymışlar"},
      {"gelmek", "se", "gelmeliysem, gelmeliysen, gelmeliyse, gelmeliysek, gelmeliyseniz, gelmeliyseler"},
      {"okumak", "se", "okumalıysam, okumalıysan, okumalıysa, okumalıysak, okumalıysanız, okumalıysalar"},
      {"gelmek", "se q",
       "gelmeliysem mi, gelmeliysen mi, gelmeliyse mi, gelmeliysek mi, gelmeliyseniz mi, gelmeliyseler mi"},
      {"mak", "", "malıyım, malısın, malı, malıyız, malısınız, malılar"},
  });
}

// Which combinations each tense refuses; the others refuse none.
bool Refuses(Tense tense, const ConjugationOptions& o) {
  // The tests below use this as their reference: a combination counts as refused only if it
  // returns true here.
  switch (tense) {
    // The definite past accepts every option except the -miş compound.
    case Tense::DefinitePast: return o.Compound == CompoundMis;
    // The imperative refuses any combination with the ability, and any with a compound tense set.
    case Tense::Imperative: return o.Ability || o.CompoundTenses;
    case Tense::Conditional:
    // The conditional and the optative share one rule: only the -se compound is refused.
    case Tense::Optative: return o.Compound == CompoundSe;
    default: return false;
  }
}

// For every refused combination, driving gelmek must show the shared NoCombination sheet with the
// plain infinitive as its heading, and leave SheetPending set on the work sheet.
TEST(RefusedCombinations, ShowTheNoCombinationSheet) {
  for (Tense tense : kAllTenses) {
    for (const ConjugationOptions& o : AllOptionCombinations()) {
      if (!Refuses(tense, o)) continue;
      // Labels each failure with the tense name and the four option values written as numbers one
      // after another.
      SCOPED_TRACE(std::string(TenseName(tense)) + " " + std::to_string(o.Negative) + std::to_string(o.Question) +
                   std::to_string(o.Ability) + std::to_string(o.Compound));
      const Driven r = Drive(tense, "gelmek", o);
      EXPECT_EQ(r.conjugation.status, Conjugation::Status::NoCombination);
      EXPECT_EQ(r.conjugation.sheet_rtf, NoCombinationSheet());
      EXPECT_EQ(r.conjugation.heading, "gelmek");
      // AllCombinations below requires SheetPending to be cleared after every accepted sheet, so
      // the flag tells refused from finished.
      EXPECT_TRUE(r.sheet.SheetPending);
      // The imperative leaves the example line as it was; the refused compound forms of
      // the other tenses empty it, as their accepted compound forms do.
      if (tense == Tense::Imperative) EXPECT_FALSE(r.conjugation.example.has_value());
      else EXPECT_EQ(r.conjugation.example, std::optional<std::string>(""));
    }
  }
}

// The Bulgarian example line that each of the other tenses and option sets shows, all driven with
// gelmek.
TEST(ExampleLine, OfTheOtherTenses) {
  struct Case {
    Tense tense;
    const char* options;
    const char* example;  // "" empties the line
  } cases[] = {
      {Tense::DefinitePast, "", "Аз учих."},
      {Tense::DefinitePast, "neg abil", "Аз не учих."},
      {Tense::DefinitePast, "q", "Аз учих ли?"},
      {Tense::DefinitePast, "neg q", "Аз не учих ли?"},
      {Tense::DefinitePast, "di", "Бях учил."},
      {Tense::DefinitePast, "neg se q", "Ако не съм учил ли?"},
      {Tense::DefinitePast, "di q", "Бях ли учил?"},
      {Tense::ReportedPast, "", "Аз съм учил."},
      {Tense::ReportedPast, "neg", "Аз не съм учил."},
      {Tense::ReportedPast, "q abil", "Аз съм учил ли?"},
      {Tense::ReportedPast, "neg q", "Не съм учил ли?"},
      {Tense::ReportedPast, "di q", "Аз учих ли? / Аз съм учил ли?"},
      // A Cyrillic х in учих, in the negative as in the affirmative.
      {Tense::ReportedPast, "neg mis", "Аз не учих. / Аз не съм учил."},
      {Tense::ReportedPast, "se", "Ако съм учил..."},
      {Tense::ReportedPast, "neg se q", "Ако не съм учил ли?"},
      {Tense::Imperative, "", "Учи!"},
      {Tense::Imperative, "neg", "Не учи!"},
      {Tense::Imperative, "q", "Да учи ли?"},
      {Tense::Imperative, "neg q", "Да не учи ли?"},
      {Tense::Future, "", "Аз ще уча."},
      {Tense::Future, "q abil", "Аз ще уча ли?"},
      {Tense::Future, "neg q", "Аз няма ли да уча?"},
      {Tense::Future, "di", "Щях да уча."},
      {Tense::Future, "neg se", "Нямаше да уча."},
      {Tense::Future, "mis q", "Щях ли да уча?"},
      {Tense::Future, "neg di q", "Нямаше ли да уча?"},
      {Tense::Conditional, "", "Ако учех..."},
      {Tense::Conditional, "neg", "Ако не учех..."},
      {Tense::Conditional, "q", "Ако учех ли?"},
      {Tense::Conditional, "neg q abil", "Ако не учех ли?"},
      {Tense::Conditional, "mis", "Ако съм бил учил..."},
      {Tense::Conditional, "neg di q", "Ако не бях учил ли?"},
      {Tense::Optative, "", "Да уча."},
      {Tense::Optative, "neg", "Да не уча."},
      {Tense::Optative, "q", "Да уча ли?"},
      {Tense::Optative, "neg q", "Да не уча ли?"},
      {Tense::Optative, "di", "Да бях учил."},
      {Tense::Optative, "neg mis q", "Да не съм бил учил ли?"},
      {Tense::Necessitative, "", "Трябва да уча."},
      {Tense::Necessitative, "neg", "Не трябва да уча."},
      {Tense::Necessitative, "q", "Трябва ли да уча?"},
      {Tense::Necessitative, "neg q abil", "Не трябва ли да уча?"},
      {Tense::Necessitative, "se", "Ако трябва да уча..."},
      {Tense::Necessitative, "di q", "Трябваше ли да уча?"},
      {Tense::Necessitative, "neg mis", "Не е трябвало да уча."},
  };
  // Each row conjugates gelmek with its tense and options, and the trace names both.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(TenseName(c.tense)) + " [" + c.options + "]");
    const Driven r = Drive(c.tense, "gelmek", Opts(c.options));
    // ASSERT rather than EXPECT: the next line dereferences the optional, which must not be done
    // when it is empty.
    ASSERT_TRUE(r.conjugation.example.has_value());
    // BgToUtf8 turns the stored example into UTF-8 so that it can be compared with the Cyrillic
    // literals.
    EXPECT_EQ(BgToUtf8(*r.conjugation.example), c.example);
  }
}

// Each row finds the nth occurrence of a piece of text in the parsed sheet and checks the colour
// of the format at its first letter. Row comments name the slot that piece fills.
TEST(ColoursOfTheOtherTenses, SlotsShowInTheirColours) {
  // Not among the shared colour constants, so defined here; the stem letters of gel and of yiyeb
  // must be black.
  const rtf::Color kBlack{0, 0, 0};
  struct Case {
    Tense tense;
    const char* verb;
    const char* options;
    const char* text;  // its first letter is looked at
    int nth;           // which occurrence in the sheet, from 0
    rtf::Color color;
  } cases[] = {
      {Tense::DefinitePast, "gelmek", "", "di", 0, kRed},
      {Tense::DefinitePast, "gelmek", "", "niz", 0, kMagenta},
      {Tense::DefinitePast, "gelmek", "q", "mi", 0, kDarkGreen},
      {Tense::DefinitePast, "gelmek", "di q", "ydim", 0, kMagenta},  // _MO_
      {Tense::ReportedPast, "gelmek", "q", "yim", 0, kBlue},        // the buffer opens the blue ending
      {Tense::ReportedPast, "gelmek", "se", "se", 0, kBlue},        // _MOD_
      {Tense::Future, "gelmek", "q", "yim", 0, kMagenta},           // the buffer alone in _MO_
      {Tense::Future, "gelmek", "q", "im", 0, kBlue},
      {Tense::Future, "gelmek", "", "eceğ", 0, kRed},
      {Tense::Future, "yemek", "abil", "yebil", 5, kBlue},
      {Tense::Future, "yemek", "abil", "yiyeb", 0, kBlack},
      {Tense::Imperative, "gelmek", "", "sinler", 0, kMagenta},
      {Tense::Imperative, "gelmek", "", "gel", 0, kBlack},
      {Tense::Conditional, "gelmek", "di", "se", 0, kRed},
      {Tense::Conditional, "gelmek", "di", "ydi", 0, kBlue},
      {Tense::Optative, "okumak", "", "ya", 0, kRed},
      {Tense::Optative, "okumak", "", "yım", 0, kMagenta},
      {Tense::Necessitative, "gelmek", "", "meli", 0, kRed},
      {Tense::Necessitative, "gelmek", "q", "yim", 0, kBlue},
      {Tense::Necessitative, "okumak", "abil", "yabil", 5, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(TenseName(c.tense)) + " " + c.verb + " [" + c.options + "] " + c.text);
    const Driven r = Drive(c.tense, c.verb, Opts(c.options));
    const rtf::Document shown = rtf::Document::Parse(r.conjugation.sheet_rtf);
    const std::u32string what = SheetText(Tr(c.text));
    int p = -1;
    // Starting from p = -1, each round searches from one past the last hit, so after nth + 1
    // rounds p is the nth occurrence counted from 0.
    for (int i = 0; i <= c.nth; ++i) p = shown.Find(what, p + 1);
    // ASSERT stops this row before the text's position is used to read a format.
    ASSERT_GE(p, 0);
    // The colour comes from the format at the first letter only; the rest of the text is not
    // looked at.
    EXPECT_EQ(shown.ColorOf(shown.FormatAt(p)), c.color);
  }
}

// Every tense, every combination of the options, verbs of every shape: the sheet is
// finished or refused exactly as the tense says, re1 never shows a placeholder, and the
// sheet reads the forms the tense spelled.
TEST(AllCombinations, EveryVerbShape) {
  // The list covers every shape of stem: empty, a single vowel of each kind, a single consonant,
  // stems ending in a vowel, ye and de, the softening stems and compounds, causatives in -et, and
  // stems ending in a voiceless consonant.
  const char* verbs[] = {
      "mak", "mek", "amak", "ımak", "imek", "omak", "ömek", "umak", "ümek", "tmak", "ymek",
      "aramak", "taşımak", "okumak", "yürümek", "beklemek", "ütülemek", "yemek", "demek", "gelmek",
      "almak", "görmek", "etmek", "gitmek", "tatmak", "gütmek", "yardım etmek", "kaybetmek", "sabretmek",
      "öğretmek", "yetmek", "bekletmek", "konuşmak", "düşünmek", "bilmek", "yenmek", "ıslatmak",
  };
  // Counts finished sheets so that the total at the end can check that refusals happened exactly
  // where Refuses says.
  int sheets = 0;
  for (const char* verb_utf8 : verbs) {
    const std::string verb = Tr(verb_utf8);
    for (Tense tense : kAllTenses) {
      // ASSERT that each tense has both a generator and a speller, since SpellerOf(tense) is
      // called further down.
      ASSERT_NE(GeneratorOf(tense), nullptr);
      ASSERT_NE(SpellerOf(tense), nullptr);
      for (const ConjugationOptions& o : AllOptionCombinations()) {
        SCOPED_TRACE(std::string(verb_utf8) + " " + std::string(TenseName(tense)) + " " + std::to_string(o.Negative) +
                     std::to_string(o.Question) + std::to_string(o.Ability) + std::to_string(o.Compound));
        // A new WorkSheet for each conjugation, so nothing carries over from the combination
        // before, and SheetPending is checked fresh each time.
        WorkSheet sheet;
        const Conjugation c = Conjugate(verb, tense, o, sheet);
        // The refused sheet itself is checked in RefusedCombinations; here only the status is
        // checked.
        if (Refuses(tense, o)) {
          ASSERT_EQ(c.status, Conjugation::Status::NoCombination);
          continue;
        }
        ASSERT_EQ(c.status, Conjugation::Status::Sheet);
        // A finished sheet must have SheetPending cleared, the opposite of a refused one.
        ASSERT_FALSE(sheet.SheetPending);
        const std::u32string shown = rtf::Document::Parse(c.sheet_rtf).PlainText();
        // No slot placeholder may be left in the shown text. _PER and _PE are searched as
        // prefixes, so any token beginning with either is caught.
        for (std::u32string_view token : {U"_STEM_", U"_ZAM_", U"_MOD_", U"_MU_", U"_MO_", U"_PER", U"_PE"}) {
          ASSERT_EQ(shown.find(token), std::u32string::npos);
        }
        // The speller's six lines are the reference the sheet must read back.
        const TenseForms spelled = SpellerOf(tense)(verb, o);
        const auto read = SheetForms(sheet.document);
        for (std::size_t n = 0; n < 6; ++n) {
          const bool empty_line = tense == Tense::Imperative && (n == 0 || (o.Question && n != 2 && n != 5));
          if (!StemOf(verb).empty()) {  // "mak": the line of sen is empty too
            EXPECT_EQ(read[n].empty(), empty_line) << n;
          }
          // This check runs for every line, the empty-stem verbs included: what the sheet reads
          // must equal the form of the speller's line.
          EXPECT_EQ(read[n], FormOf(spelled.lines[n])) << n;
        }
        ++sheets;
      }
    }
  }
  // 52 of the 288 combinations are refused: -miş of the past, -se of the conditional and the
  // optative, and 28 of the imperative.
  EXPECT_EQ(sheets, static_cast<int>(std::size(verbs)) * (288 - 52));
}

}  // namespace
}  // namespace tarvelo::conjugator
