#include "app/help_texts.h"

#include <array>

namespace tarvelo {
namespace {

// Every text in the order English, Bulgarian, Turkish, German, in UTF-8 for the reader.
using Texts = std::array<const char*, 4>;

constexpr std::array<int, 4> kCharsets = {kAnsiCharset, kCyrillicCharset, kTurkishCharset, kAnsiCharset};

constexpr Texts kTitle = {"Tarvelo help", "Помощ за Tarvelo", "Tarvelo yardım", "Hilfe zu Tarvelo"};
constexpr Texts kPartsHeading = {"The window", "Прозорецът", "Pencere", "Das Fenster"};
constexpr Texts kKeysHeading = {"Keyboard", "Клавиатура", "Klavye", "Tastatur"};
constexpr Texts kCreditsHeading = {"Credits and licences", "Източници и лицензи", "Emeği geçenler ve lisanslar",
                                   "Quellen und Lizenzen"};

struct Item {
  Texts name;
  Texts text;
};

// What each part of the main window does.
constexpr Item kParts[] = {
    {{"Search box", "Поле за търсене", "Arama kutusu", "Suchfeld"},
     {"Type a word: the word list follows your typing and the entry shows at once. The box turns green when "
      "the word is a headword.",
      "Напишете дума: списъкът следва написаното и статията се показва веднага. Полето става зелено, когато "
      "думата е в речника.",
      "Bir kelime yazın: kelime listesi yazdığınızı izler ve madde hemen görünür. Kelime sözlükte varsa kutu "
      "yeşil olur.",
      "Tippen Sie ein Wort: Die Wortliste folgt der Eingabe und der Eintrag erscheint sofort. Das Feld wird "
      "grün, wenn das Wort ein Stichwort ist."}},
    {{"Suggestions", "Предложения", "Öneriler", "Vorschläge"},
     {"When the typed word is not a headword, the status bar offers the headwords it may mean; the tooltip of "
      "each says how it was found (capitals, letters without their marks, a form, a typo, the other language, "
      "Bulgarian in Latin letters). When the reading is sure (a form such as evler, letters without their marks "
      "such as gunes, hlyab for the Bulgarian word), the entry shows at once under a line that says how the word "
      "was read. A found word typed without Turkish letters, such as sinir, also offers the words with them. "
      "Ctrl+Enter takes the first suggestion.",
      "Когато написаната дума не е в речника, лентата на състоянието предлага думите, които може да означава; "
      "подсказката на всяка казва как е намерена (главни и малки букви, букви без знаци, форма, грешка при "
      "писане, другият език, български на латиница). Когато прочитът е сигурен (форма като книгата, hlyab за "
      "хляб), статията се показва веднага под ред, който казва как е прочетена думата. Намерена турска дума, "
      "написана без турските букви, предлага и думите с тях. Ctrl+Enter взема първото предложение.",
      "Yazdığınız kelime sözlükte yoksa durum çubuğu kastedilmiş olabilecek kelimeleri önerir; her birinin "
      "ipucu nasıl bulunduğunu söyler (büyük ve küçük harf, işaretsiz harfler, çekimli biçim, yazım hatası, "
      "öbür dil, Latin harfleriyle Bulgarca). Okuma kesinse (kitabı gibi çekimli bir biçim, gunes gibi "
      "işaretsiz harfler) madde, kelimenin nasıl okunduğunu söyleyen bir satırın altında hemen görünür. Türkçe "
      "harfler olmadan yazılmış bulunan bir kelime (sik) bu harflerle yazılan kelimeleri de önerir (sık, şık). "
      "Ctrl+Enter ilk öneriyi alır.",
      "Ist das getippte Wort kein Stichwort, bietet die Statusleiste die Stichwörter an, die es meinen kann; der "
      "Tooltip jedes Vorschlags sagt, wie er gefunden wurde (Groß- und Kleinschreibung, Buchstaben ohne "
      "Zeichen, Wortform, Tippfehler, die andere Sprache, Bulgarisch in lateinischen Buchstaben). Ist die "
      "Lesart sicher (eine Wortform wie evler, Buchstaben ohne Zeichen wie gunes, hlyab für das bulgarische "
      "Wort), erscheint der Eintrag sofort unter einer Zeile, die sagt, wie das Wort gelesen wurde. Ein "
      "gefundenes Wort ohne türkische Buchstaben, etwa sinir, bietet auch die Wörter mit ihnen an. "
      "Strg+Eingabe nimmt den ersten Vorschlag."}},
    {{"Word list", "Списък с думи", "Kelime listesi", "Wortliste"},
     {"Click a word to see its entry.", "Щракнете върху дума, за да видите статията.",
      "Maddesini görmek için bir kelimeye tıklayın.", "Klicken Sie auf ein Wort, um seinen Eintrag zu sehen."}},
    {{"Entry", "Статия", "Madde", "Eintrag"},
     {"The headword and its translation. The loudspeaker buttons speak them; the star keeps the entry in your "
      "word book.",
      "Думата и нейният превод. Бутоните с високоговорител ги произнасят; звездичката запазва статията в "
      "тетрадката с думи.",
      "Madde başı ve çevirisi. Hoparlör düğmeleri onları seslendirir; yıldız maddeyi kelime defterinize "
      "ekler.",
      "Stichwort und Übersetzung. Die Lautsprecher-Knöpfe lesen sie vor; der Stern nimmt den Eintrag in Ihr "
      "Vokabelheft auf."}},
    {{"Tool bar", "Лента с инструменти", "Araç çubuğu", "Werkzeugleiste"},
     {"Direction (Turkish to Bulgarian, Bulgarian to Turkish), previous and next word, additional information, "
      "translation in Latin letters, number speller, verb conjugator, menu language, keyboard, help mode.",
      "Посока (турско-български, българско-турски), предишна и следваща дума, допълнителна информация, "
      "превод с латински букви, числа с думи, спрежение на глаголи, език на менюто, клавиатура, помощ.",
      "Yön (Türkçe-Bulgarca, Bulgarca-Türkçe), önceki ve sonraki kelime, ek bilgi, Latin harfleriyle "
      "çeviri, sayılar yazıyla, fiil çekimi, menü dili, klavye, yardım kipi.",
      "Richtung (Türkisch-Bulgarisch, Bulgarisch-Türkisch), vorheriges und nächstes Wort, "
      "Zusatzinformationen, Übersetzung in lateinischen Buchstaben, Zahlen in Worten, Verbkonjugation, "
      "Menüsprache, Tastatur, Hilfemodus."}},
    {{"Additional information", "Допълнителна информация", "Ek bilgi", "Zusatzinformationen"},
     {"The small square under the entry lights up when a Turkish entry has more to show; click it to open or "
      "close it.",
      "Малкото квадратче под статията светва, когато турска статия има още текст; щракнете, за да го "
      "отворите или затворите.",
      "Bir Türkçe maddenin gösterecek fazlası olduğunda maddenin altındaki küçük kare yanar; açmak ya da "
      "kapatmak için tıklayın.",
      "Das kleine Feld unter dem Eintrag leuchtet, wenn ein türkischer Eintrag mehr zu zeigen hat; ein Klick "
      "öffnet oder schließt es."}},
    {{"History", "История", "Geçmiş", "Verlauf"},
     {"The entries you looked at, newest first, in both directions. Choose one to open it again.",
      "Статиите, които сте разглеждали, най-новите отгоре, в двете посоки. Изберете една, за да я отворите "
      "отново.",
      "Baktığınız maddeler, en yenisi başta, iki yönde de. Yeniden açmak için birini seçin.",
      "Die Einträge, die Sie angesehen haben, die neuesten zuerst, in beiden Richtungen. Wählen Sie einen, "
      "um ihn wieder zu öffnen."}},
    {{"Word book", "Тетрадка с думи", "Kelime defteri", "Vokabelheft"},
     {"In the Tools menu: the starred entries with their translations. Enter or a double click opens one, "
      "Delete removes it, Export writes a file that flash-card programs and spreadsheets import.",
      "В менюто Инструменти: статиите със звездичка и преводите им. Enter или двойно щракване отваря, Delete "
      "премахва, Износ записва файл за програми за флашкарти и електронни таблици.",
      "Araçlar menüsünde: yıldızlı maddeler ve çevirileri. Enter ya da çift tıklama açar, Delete çıkarır, "
      "Dışa aktar kelime kartı programlarının ve hesap tablolarının okuduğu bir dosya yazar.",
      "Im Menü Werkzeug: die Einträge mit Stern und ihre Übersetzungen. Enter oder Doppelklick öffnet, Entf "
      "entfernt, Exportieren schreibt eine Datei für Karteikarten-Programme und Tabellen."}},
    {{"Clipboard", "Клипборд", "Pano", "Zwischenablage"},
     {"Copy a word in any program and Tarvelo looks it up; when its window is hidden in the tray, a small "
      "window shows the entry.",
      "Копирайте дума в която и да е програма и Tarvelo я търси; когато прозорецът е скрит в областта за "
      "уведомяване, малък прозорец показва статията.",
      "Herhangi bir programda bir kelime kopyalayın, Tarvelo onu arar; penceresi bildirim alanında gizliyse "
      "küçük bir pencere maddeyi gösterir.",
      "Kopieren Sie ein Wort in einem beliebigen Programm, und Tarvelo schlägt es nach; ist das Fenster im "
      "Infobereich versteckt, zeigt ein kleines Fenster den Eintrag."}},
};

// The keyboard shortcuts. The README's "Keyboard" section lists the same rows in English.
constexpr Item kKeys[] = {
    {{"Down, Up, PageDown, PageUp", "", "", ""},
     {"In the search box: move through the word list and show each entry",
      "В полето за търсене: движение по списъка с думи, с показване на всяка статия",
      "Arama kutusunda: kelime listesinde gezinir ve her maddeyi gösterir",
      "Im Suchfeld: durch die Wortliste gehen und jeden Eintrag zeigen"}},
    {{"Enter", "", "", ""},
     {"Keeps a found word in the search box's history", "Запазва намерената дума в историята на полето за търсене",
      "Bulunan kelimeyi arama kutusunun geçmişine ekler",
      "Nimmt ein gefundenes Wort in den Verlauf des Suchfelds auf"}},
    {{"Ctrl+Enter", "", "", ""},
     {"Takes the first suggestion of the status bar", "Взема първото предложение в лентата на състоянието",
      "Durum çubuğunun ilk önerisini alır", "Nimmt den ersten Vorschlag der Statusleiste"}},
    {{"Alt+Down", "", "", ""},
     {"Opens the search box's history", "Отваря историята на полето за търсене", "Arama kutusunun geçmişini açar",
      "Öffnet den Verlauf des Suchfelds"}},
    {{"Ctrl+L, F6", "", "", ""},
     {"The search box, with its text selected", "Полето за търсене, с маркиран текст",
      "Metni seçili olarak arama kutusuna gider", "Das Suchfeld, mit markiertem Text"}},
    {{"Ctrl+H", "", "", ""},
     {"Opens the History menu", "Отваря менюто История", "Geçmiş menüsünü açar", "Öffnet das Menü Verlauf"}},
    {{"Ctrl+D", "", "", ""},
     {"Stars the entry or takes its star away", "Слага или маха звездичката на статията",
      "Maddeye yıldız koyar ya da kaldırır", "Setzt oder entfernt den Stern des Eintrags"}},
    {{"F1", "", "", ""},
     {"Switches the help mode on and off", "Включва и изключва режима на помощ", "Yardım kipini açar ve kapatır",
      "Schaltet den Hilfemodus ein und aus"}},
    {{"Escape", "", "", ""},
     {"Closes the conjugator, the number speller, the word book, the help window and the about box",
      "Затваря спрежението, брояча, тетрадката с думи, тази помощ и прозореца „За програмата“",
      "Fiil çekimini, sayacı, kelime defterini, bu yardımı ve Hakkında penceresini kapatır",
      "Schließt die Verbkonjugation, den Zähler, das Vokabelheft, diese Hilfe und das Info-Fenster"}},
    {{"Ctrl+Q", "", "", ""}, {"Ends the program", "Затваря програмата", "Programı kapatır", "Beendet das Programm"}},
};

constexpr Texts kProgramLicence = {"Tarvelo's program code: licence ", "Програмният код на Tarvelo: лиценз ",
                                   "Tarvelo program kodu: lisans ", "Programmcode von Tarvelo: Lizenz "};

// The sources of the dictionary data and of the word frequencies, as their licences ask
// of a program that shows the data.
constexpr Item kCredits[] = {
    {{"Wiktionary", "Wiktionary", "Wiktionary", "Wiktionary"},
     {"Translations and glosses by Wiktionary's contributors; the dictionary data are CC BY-SA 3.0.",
      "Преводи и обяснения от сътрудниците на Уикиречник; данните на речника са под лиценз CC BY-SA 3.0.",
      "Çeviriler ve açıklamalar Vikisözlük katkıcılarından; sözlük verileri CC BY-SA 3.0 lisanslıdır.",
      "Übersetzungen und Erklärungen der Wiktionary-Autoren; die Wörterbuchdaten stehen unter CC BY-SA 3.0."}},
    {{"WikDict, FreeDict", "WikDict, FreeDict", "WikDict, FreeDict", "WikDict, FreeDict"},
     {"Bilingual dictionaries extracted from Wiktionary by WikDict and published by FreeDict (CC BY-SA 3.0).",
      "Двуезични речници, извлечени от Уикиречник от WikDict и публикувани от FreeDict (CC BY-SA 3.0).",
      "WikDict'in Vikisözlük'ten çıkardığı, FreeDict'in yayımladığı iki dilli sözlükler (CC BY-SA 3.0).",
      "Zweisprachige Wörterbücher, von WikDict aus Wiktionary gewonnen und von FreeDict veröffentlicht "
      "(CC BY-SA 3.0)."}},
    {{"Turkish WordNet", "Turkish WordNet", "Türkçe WordNet", "Turkish WordNet"},
     {"Lemmas, synonyms and phrases from the Turkish WordNet (nlptoolkit-wordnet, ISC licence).",
      "Основни форми, синоними и изрази от Turkish WordNet (nlptoolkit-wordnet, лиценз ISC).",
      "Türkçe WordNet'ten kökler, eş anlamlılar ve deyimler (nlptoolkit-wordnet, ISC lisansı).",
      "Grundformen, Synonyme und Wendungen aus dem Turkish WordNet (nlptoolkit-wordnet, ISC-Lizenz)."}},
    {{"FrequencyWords", "FrequencyWords", "FrequencyWords", "FrequencyWords"},
     {"Word frequency lists of Turkish and Bulgarian subtitles by Hermit Dave (CC BY-SA 4.0).",
      "Честотни списъци на думите от турски и български субтитри, Hermit Dave (CC BY-SA 4.0).",
      "Türkçe ve Bulgarca altyazılardan kelime sıklığı listeleri, Hermit Dave (CC BY-SA 4.0).",
      "Worthäufigkeitslisten türkischer und bulgarischer Untertitel von Hermit Dave (CC BY-SA 4.0)."}},
    {{"espeak-ng", "espeak-ng", "espeak-ng", "espeak-ng"},
     {"The voices that speak the words (GPL 3 or later).", "Гласовете, които произнасят думите (GPL 3 или по-нова).",
      "Kelimeleri seslendiren sesler (GPL 3 ya da sonrası).",
      "Die Stimmen, die die Wörter vorlesen (GPL 3 oder später)."}},
};

}  // namespace

HelpText HelpTextOf(MenuLanguage language, std::string_view code_licence) {
  const std::size_t c = MenuLanguageIndex(language);
  HelpText h;
  h.page = CodePageOfCharset(kCharsets[c]);
  const auto in_page = [&h](const char* utf8) { return FromUtf8(utf8, h.page); };
  // A key's name is the same in every language; only the first column holds it.
  const auto items = [&](const auto& table, std::vector<HelpItem>& out) {
    for (const Item& item : table) {
      const char* name = item.name[c][0] != '\0' ? item.name[c] : item.name[0];
      out.push_back({in_page(name), in_page(item.text[c])});
    }
  };
  h.title = in_page(kTitle[c]);
  h.parts_heading = in_page(kPartsHeading[c]);
  items(kParts, h.parts);
  h.keys_heading = in_page(kKeysHeading[c]);
  items(kKeys, h.keys);
  h.credits_heading = in_page(kCreditsHeading[c]);
  h.program_licence = in_page(kProgramLicence[c]) + std::string(code_licence) + ".";
  items(kCredits, h.credits);
  return h;
}

}  // namespace tarvelo
