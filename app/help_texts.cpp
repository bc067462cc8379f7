/*
 * Builds the help window's text for one menu language from fixed tables in which every string has
 * one cell per menu language. HelpTextOf picks a column from the menu language and converts each
 * chosen UTF-8 string into the code page of that column's character set. It fills a HelpText
 * section by section: title, parts, behaviour, keys, then the licence sentence and the credits.
 * Key names are stored in column 0 only and are taken from there for every language. DataCredits
 * reads the same data-credit table but hands out column 0 without any conversion.
 */
#include "app/help_texts.h"

#include <array>

namespace tarvelo {
namespace {

// Every text in the order English, Bulgarian, Turkish, German, in UTF-8 for the reader.
using Texts = std::array<const char*, 4>;

// The character set of each column, indexed by the same column number as every Texts array.
// English and German share the ANSI set, so both convert to one code page, while Bulgarian and
// Turkish each get their own. HelpTextOf turns the chosen entry into HelpText::page through
// CodePageOfCharset.
constexpr std::array<int, 4> kCharsets = {kAnsiCharset, kCyrillicCharset, kTurkishCharset, kAnsiCharset};

// The title and the headings are single rows of Texts, and HelpTextOf reads one cell of each. For
// example, a menu language whose index is 2 gets "Tarvelo yardım" as its title.
constexpr Texts kTitle = {"Tarvelo help", "Помощ за Tarvelo", "Tarvelo yardım", "Hilfe zu Tarvelo"};
// Stored in parts_heading, followed by the kParts rows in parts.
constexpr Texts kPartsHeading = {"The window", "Прозорецът", "Pencere", "Das Fenster"};
// Stored in behaviour_heading, followed by the kBehaviour rows in behaviour.
constexpr Texts kBehaviourHeading = {"What the window does by itself", "Какво прозорецът прави сам",
                                     "Pencerenin kendiliğinden yaptıkları", "Was das Fenster von selbst tut"};
// Stored in keys_heading, followed by the kKeys rows in keys.
constexpr Texts kKeysHeading = {"Keyboard", "Клавиатура", "Klavye", "Tastatur"};
// A single heading covers the licence sentence, the data credits and the program credits alike.
constexpr Texts kCreditsHeading = {"Credits and licences", "Източници и лицензи", "Emeği geçenler ve lisanslar",
                                   "Quellen und Lizenzen"};

// One row of a help section: a caption and its explanation, each with one cell per language.
// HelpTextOf turns each Item into one HelpItem for the chosen language.
struct Item {
  // The caption. In kKeys only column 0 is filled and the other three cells are empty strings;
  // HelpTextOf treats an empty cell as a signal to use column 0.
  Texts name;
  // The explanation is read from the chosen column with no fallback, so each row carries it in all
  // four columns. An empty cell here would produce an empty explanation in that language.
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
    {{"Reading a text", "Четене на текст", "Metin okuma", "Text lesen"},
     {"In the Tools menu (Ctrl+R): paste or open a Turkish or Bulgarian text. Every word the dictionary reads is "
      "marked green, the others orange and listed; point at a word or click it to see its entry. \"Add this "
      "word\" and \"Add the unknown words\" keep them in the word book.",
      "В менюто Инструменти (Ctrl+R): поставете или отворете турски или български текст. Всяка дума, която "
      "речникът разчита, е оцветена в зелено, останалите в оранжево и са изброени; посочете или щракнете дума, "
      "за да видите нейната статия. „Добавяне на думата“ и „Добавяне на непознатите думи“ ги запазват в "
      "тетрадката.",
      "Araçlar menüsünde (Ctrl+R): Türkçe ya da Bulgarca bir metin yapıştırın veya açın. Sözlüğün okuduğu "
      "her kelime yeşil, ötekiler turuncu işaretlenir ve listelenir; maddesini görmek için bir kelimenin "
      "üzerine gelin ya da tıklayın. \"Bu kelimeyi ekle\" ve \"Bilinmeyen kelimeleri ekle\" onları kelime "
      "defterine ekler.",
      "Im Menü Werkzeug (Strg+R): einen türkischen oder bulgarischen Text einfügen oder öffnen. Jedes Wort, "
      "das das Wörterbuch liest, ist grün markiert, die übrigen orange und aufgelistet; auf ein Wort zeigen "
      "oder klicken zeigt seinen Eintrag. „Dieses Wort aufnehmen“ und „Die unbekannten Wörter“ nehmen sie ins "
      "Vokabelheft auf."}},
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

// What the program does without being asked, which a user could not guess. The README's
// "What the window does by itself" section lists the same rows in English.
constexpr Item kBehaviour[] = {
    {{"Closing the window", "Затваряне на прозореца", "Pencereyi kapatmak", "Fenster schließen"},
     {"Ends the program, as Exit does. To keep Tarvelo listening to the clipboard out of sight, choose Hide in "
      "the tray icon's menu.",
      "Затваря програмата, както Изход. За да следи Tarvelo клипборда скрит, изберете Скрий в менюто на "
      "иконата в областта за уведомяване.",
      "Çıkış gibi programı kapatır. Tarvelo gizliyken panoyu izlemeye devam etsin isterseniz bildirim "
      "alanı simgesinin menüsünden Gizle'yi seçin.",
      "Beendet das Programm wie Beenden. Soll Tarvelo unsichtbar die Zwischenablage weiter beobachten, wählen "
      "Sie Verbergen im Menü des Symbols im Infobereich."}},
    {{"Tray icon", "Икона", "Simge", "Symbol"},
     {"A left click hides the window or brings it back; a right click opens the menu with Show, Hide and Exit.",
      "Ляв бутон скрива прозореца или го връща; десен бутон отваря менюто с Покажи, Скрий и Изход.",
      "Sol tık pencereyi gizler ya da geri getirir; sağ tık Göster, Gizle ve Çıkış menüsünü açar.",
      "Ein Linksklick verbirgt das Fenster oder holt es zurück; ein Rechtsklick öffnet das Menü mit Zeigen, "
      "Verbergen und Beenden."}},
    {{"Second start", "Второ стартиране", "İkinci başlatma", "Zweiter Start"},
     {"Starting Tarvelo again brings the running window to the front instead of opening another one.",
      "Повторното стартиране на Tarvelo извежда отпред вече отворения прозорец, вместо да отвори нов.",
      "Tarvelo'yu yeniden başlatmak yeni bir pencere açmaz, çalışan pencereyi öne getirir.",
      "Ein neuer Start von Tarvelo holt das laufende Fenster nach vorn, statt ein zweites zu öffnen."}},
    {{"Copied text", "Копиран текст", "Kopyalanan metin", "Kopierter Text"},
     {"Spaces and punctuation around the copied word are dropped and only its first 30 letters are looked up, "
      "with A-Z in small letters; its first letter chooses the direction (Cyrillic: Bulgarian).",
      "Интервалите и препинателните знаци около копираната дума отпадат и се търсят само първите 30 букви от нея, "
      "с A-Z като малки букви; първата буква избира посоката (кирилица: български).",
      "Kopyalanan kelimenin çevresindeki boşluk ve noktalama atılır, yalnızca ilk 30 harfi aranır, A-Z küçük "
      "harfe çevrilir; ilk harfi yönü seçer (Kiril: Bulgarca).",
      "Leerzeichen und Satzzeichen um das kopierte Wort fallen weg, nur seine ersten 30 Buchstaben werden "
      "nachgeschlagen, A-Z klein; sein erster Buchstabe wählt die Richtung (kyrillisch: Bulgarisch)."}},
    {{"Small window", "Малък прозорец", "Küçük pencere", "Kleines Fenster"},
     {"While the main window is hidden in the tray, a copied word is answered by a small window beside the "
      "tray instead of the main window; a minimized window comes back for a word found exactly. The small "
      "window goes after a few seconds, but stays while the pointer rests on it.",
      "Докато главният прозорец е скрит, на копираната дума отговаря малък прозорец до иконите вместо "
      "главния; минимизиран прозорец се връща при точно намерена дума. Малкият прозорец изчезва след "
      "няколко секунди, но остава, докато показалецът е върху него.",
      "Ana pencere gizliyken kopyalanan kelimeye ana pencere değil, simgelerin yanında küçük bir pencere "
      "yanıt verir; simge durumundaki pencere tam bulunan bir kelimede geri gelir. Küçük pencere birkaç "
      "saniye sonra kaybolur, ama işaretçi üzerindeyken kalır.",
      "Solange das Hauptfenster im Infobereich verborgen ist, antwortet auf ein kopiertes Wort ein kleines "
      "Fenster neben den Symbolen statt des Hauptfensters; ein minimiertes Fenster kommt für ein genau "
      "gefundenes Wort zurück. Das kleine Fenster verschwindet nach einigen Sekunden, bleibt aber, solange "
      "der Mauszeiger darauf ruht."}},
    {{"Length of the search box", "Дължина на полето", "Arama kutusunun uzunluğu", "Länge des Suchfelds"},
     {"The search box takes no more letters than the longest headword has; what is typed or pasted beyond "
      "that is cut off, since nothing longer could be found.",
      "Полето за търсене приема не повече букви от най-дългата дума в речника; написаното или поставеното "
      "след това отпада, защото нищо по-дълго не може да бъде намерено.",
      "Arama kutusu en uzun madde başından fazla harf almaz; ötesinde yazılan ya da yapıştırılan kesilir, "
      "çünkü daha uzun bir şey bulunamaz.",
      "Das Suchfeld nimmt nicht mehr Buchstaben als das längste Stichwort hat; was darüber hinaus getippt "
      "oder eingefügt wird, fällt weg, denn nichts Längeres könnte gefunden werden."}},
    {{"Keyboard layout", "Подредба на клавиатурата", "Klavye düzeni", "Tastaturbelegung"},
     {"With Windows typing the system's layout follows the direction (Turkish Q or Bulgarian) whenever the "
      "search box gets the focus, and your own layout comes back when the program ends.",
      "При писане с Windows подредбата на системата следва посоката (турска Q или българска) всеки път, "
      "когато полето за търсене получи фокуса, а вашата подредба се връща при затваряне на програмата.",
      "Windows ile yazarken arama kutusu odağı her aldığında sistemin düzeni yönü izler (Türkçe Q ya da "
      "Bulgarca); program kapanınca kendi düzeniniz geri gelir.",
      "Beim Schreiben mit Windows folgt die Belegung des Systems der Richtung (türkisch Q oder bulgarisch), "
      "sobald das Suchfeld den Fokus bekommt; Ihre eigene Belegung kommt zurück, wenn das Programm endet."}},
    {{"Key maps", "Клавиатурни карти", "Tuş eşlemleri", "Tastenbelegungen"},
     {"Internal Turkish and Bulgarian (BDS) turn the keys of a US keyboard into Turkish or Cyrillic letters; "
      "every key they have no letter for (space, digits, Enter, Ctrl+V) types as usual. A map's letter typed in "
      "the other direction switches the direction to the map's language.",
      "Вътрешна турска и българска (БДС) превръщат клавишите на американска клавиатура в турски или "
      "кирилски букви; всеки клавиш без своя буква (интервал, цифри, Enter, Ctrl+V) пише както обикновено. "
      "Буква от картата, написана в другата посока, сменя посоката към езика на картата.",
      "Dahili Türkçe ve Bulgarca (BDS), ABD klavyesinin tuşlarını Türkçe ya da Kiril harflere çevirir; harfi "
      "olmayan her tuş (boşluk, rakamlar, Enter, Ctrl+V) her zamanki gibi yazar. Eşlemin bir harfi öbür yönde "
      "yazılırsa yön eşlemin diline geçer.",
      "Internes Türkisch und Bulgarisch (BDS) machen aus den Tasten einer US-Tastatur türkische oder "
      "kyrillische Buchstaben; jede Taste ohne eigenen Buchstaben (Leertaste, Ziffern, Enter, Strg+V) schreibt "
      "wie gewohnt. Ein Buchstabe der Belegung, in der anderen Richtung getippt, wechselt die Richtung zur "
      "Sprache der Belegung."}},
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
    {{"Ctrl+R", "", "", ""},
     {"Opens the reading window of whole texts", "Отваря прозореца за четене на цели текстове",
      "Bütün metinleri okuma penceresini açar", "Öffnet das Fenster zum Lesen ganzer Texte"}},
    {{"F1", "", "", ""},
     {"Switches the help mode on and off", "Включва и изключва режима на помощ", "Yardım kipini açar ve kapatır",
      "Schaltet den Hilfemodus ein und aus"}},
    {{"Escape", "", "", ""},
     {"Closes the conjugator, the number speller, the word book, the reading window, the help window and the "
      "about box",
      "Затваря спрежението, брояча, тетрадката с думи, прозореца за четене, тази помощ и прозореца „За "
      "програмата“",
      "Fiil çekimini, sayacı, kelime defterini, metin okuma penceresini, bu yardımı ve Hakkında penceresini "
      "kapatır",
      "Schließt die Verbkonjugation, den Zähler, das Vokabelheft, das Lesefenster, diese Hilfe und das "
      "Info-Fenster"}},
    {{"Ctrl+Q", "", "", ""}, {"Ends the program", "Затваря програмата", "Programı kapatır", "Beendet das Programm"}},
};

// Only the start of the licence sentence. It ends in a space because HelpTextOf appends the
// licence expression and a full stop directly after it. For example, column 0 with
// "LicenseRef-proprietary" gives "Tarvelo's program code: licence LicenseRef-proprietary.".
constexpr Texts kProgramLicence = {"Tarvelo's program code: licence ", "Програмният код на Tarvelo: лиценз ",
                                   "Tarvelo program kodu: lisans ", "Programmcode von Tarvelo: Lizenz "};

// The sources of the dictionary data and of the word frequencies, as their licences ask
// of a program that shows the data (and of the StarDict export, which carries them).
constexpr Item kDataCredits[] = {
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
};

// What the program uses beside its data.
constexpr Item kProgramCredits[] = {
    {{"espeak-ng", "espeak-ng", "espeak-ng", "espeak-ng"},
     {"The voices that speak the words (GPL 3 or later).", "Гласовете, които произнасят думите (GPL 3 или по-нова).",
      "Kelimeleri seslendiren sesler (GPL 3 ya da sonrası).",
      "Die Stimmen, die die Wörter vorlesen (GPL 3 oder später)."}},
};

}  // namespace

// Returns a new HelpText each time it is called; nothing is cached between calls. Every string in
// it is bytes in h.page, except for the code_licence part of program_licence.
HelpText HelpTextOf(MenuLanguage language, std::string_view code_licence) {
  // c selects the column in kCharsets and in every Texts array. std::array's [] does not check its
  // index, so MenuLanguageIndex has to return a value from 0 to 3.
  const std::size_t c = MenuLanguageIndex(language);
  HelpText h;
  // The page is set before anything is converted, because in_page reads h.page through its
  // reference to h. A conversion made earlier would use the default Windows1252 page instead of
  // the language's own.
  h.page = CodePageOfCharset(kCharsets[c]);
  // Converts one UTF-8 table cell into the chosen code page. The title, the headings, the licence
  // prefix and each row's name and text all pass through it.
  const auto in_page = [&h](const char* utf8) { return FromUtf8(utf8, h.page); };
  // A key's name is the same in every language; only the first column holds it.
  const auto items = [&](const auto& table, std::vector<HelpItem>& out) {
    // Rows are appended to out in table order, after whatever out already holds. This is what lets
    // the two credit tables share one vector.
    for (const Item& item : table) {
      // The language's own caption is used when its cell is non-empty; otherwise column 0 is used.
      // For example, the kKeys row "Enter" with c = 1 finds an empty cell and falls back to
      // "Enter". A kParts row with c = 1 keeps "Поле за търсене".
      const char* name = item.name[c][0] != '\0' ? item.name[c] : item.name[0];
      // Name and text are converted separately, each with the same page. The text always comes
      // from column c.
      out.push_back({in_page(name), in_page(item.text[c])});
    }
  };
  // The sections are filled in a fixed order, each heading next to its rows. Only the order of the
  // two credit tables affects the result, because they share a vector.
  h.title = in_page(kTitle[c]);
  h.parts_heading = in_page(kPartsHeading[c]);
  // Each row of kParts gives one HelpItem in parts, in the same order as the table.
  items(kParts, h.parts);
  h.behaviour_heading = in_page(kBehaviourHeading[c]);
  // Each row of kBehaviour gives one HelpItem in behaviour.
  items(kBehaviour, h.behaviour);
  h.keys_heading = in_page(kKeysHeading[c]);
  // Key names come from column 0 through the fallback above. The explanations are in the chosen
  // language.
  items(kKeys, h.keys);
  h.credits_heading = in_page(kCreditsHeading[c]);
  // Only the prefix is converted. code_licence is appended byte for byte, followed by a plain full
  // stop, and is never passed through FromUtf8.
  h.program_licence = in_page(kProgramLicence[c]) + std::string(code_licence) + ".";
  // The data sources go into credits first.
  items(kDataCredits, h.credits);
  // The program credits are appended after the data credits in the same vector, so the espeak-ng
  // row always comes last.
  items(kProgramCredits, h.credits);
  // h holds only new strings and vectors, so nothing in it refers back to the tables.
  return h;
}

// Reads the same kDataCredits rows as HelpTextOf. It leaves out the program credits, the licence
// sentence and the heading.
std::vector<HelpItem> DataCredits() {
  std::vector<HelpItem> credits;
  // Column 0 is copied straight into std::string with no conversion, so these strings stay in
  // UTF-8, unlike those from HelpTextOf. The row order is the table's order.
  for (const Item& item : kDataCredits) credits.push_back({item.name[0], item.text[0]});
  return credits;
}

}  // namespace tarvelo
