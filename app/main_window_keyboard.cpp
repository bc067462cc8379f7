// TKarpuz: typing through the key maps, the system keyboard layouts and the
// transliteration button.
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "app/keyboard_switch.h"
#include "app/main_window.h"
#include "dictionary/key_maps.h"
#include "dictionary/transliteration.h"
#include "platform/qt/qt_text.h"

namespace tarvelo {
namespace {

constexpr std::string_view kTurkishQ = "0000041F";
constexpr std::string_view kBulgarian = "00000402";
constexpr std::string_view kUsEnglish = "00000409";

// True while a rewritten key travels to the search box, so it is not rewritten again.
bool forwarding_rewritten_key = false;

}  // namespace

struct TKarpuz::TypingChoice {
  int image;
  std::string_view layout;
  bool internal_turkish;
  bool internal_bulgarian;
  bool internal_phonetic;
};

void TKarpuz::ChooseTyping(const TypingChoice& c) {
  SetImage(ui.ToolButton14, c.image);
  ui.ComboBox1->setFocus();
  SessionLayoutSwitcher().Switch(c.layout);
  InternalTurkishKeys = c.internal_turkish;
  InternalBulgarianKeys = c.internal_bulgarian;
  InternalBulgarianPhoneticKeys = c.internal_phonetic;
  ui.ComboBox1->setFocus();
}

// The character a key press types, rewritten by the active key map; the keys a map has
// no entry for pass as they are. A letter the map makes that belongs to the other
// direction's alphabet takes the box over to that direction, so the Bulgarian map never
// types Cyrillic bytes into the Turkish box (nor the Turkish map Turkish letters into the
// Bulgarian one). Letters of the system's own layout stay in the box they are typed into
// (a Bulgarian word in the Turkish box is offered its translations as suggestions). Keys
// that type no character (arrows, Delete, modifiers) reach the box as they are.
bool TKarpuz::ComboBox1KeyPress(QKeyEvent* event) {
  if (forwarding_rewritten_key) return false;
  const QString text = event->text();
  if (text.size() != 1) return false;
  const char16_t typed = text.front().unicode();

  // Enter on a found headword adds the search text to the drop-down list, in either
  // direction.
  if (typed == u'\r' && SearchFound()) ui.ComboBox1->addItem(ui.ComboBox1->lineEdit()->text());

  // Shortcuts are not typing: the box handles them itself.
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  char16_t letter = typed;
  if ((InternalTurkishKeys || InternalBulgarianKeys || InternalBulgarianPhoneticKeys) && typed < 128) {
    const KeyMap map = InternalBulgarianKeys           ? KeyMap::BulgarianBds
                       : InternalBulgarianPhoneticKeys ? KeyMap::BulgarianPhonetic
                                                       : KeyMap::Turkish;
    const char key = static_cast<char>(typed);
    const char mapped = MapKey(map, key);
    if (mapped != key) {
      const QString shown = ToQString(std::string_view(&mapped, 1), HeadwordCodePage(KeyMapDirection(map)));
      letter = shown.isEmpty() ? typed : shown.front().unicode();
    }
  }
  if (letter == typed) return false;  // the key goes on to the box as it is
  if (const auto d = LetterDirection(letter); d && *d != Direction_) FollowTypedLetter(*d);
  QKeyEvent rewritten(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(letter)));
  forwarding_rewritten_key = true;
  QCoreApplication::sendEvent(ui.ComboBox1, &rewritten);
  forwarding_rewritten_key = false;
  return true;
}

void TKarpuz::ComboBox1Enter() {
  SessionLayoutSwitcher().Switch(Direction_ == Direction::BulgarianToTurkish ? kBulgarian : kTurkishQ);
}

void TKarpuz::Windows1Click() { ChooseTyping({14, kTurkishQ, false, false, false}); }

void TKarpuz::Internal1Click() { ChooseTyping({15, kUsEnglish, true, false, false}); }

void TKarpuz::InternalBulgarian1Click() { ChooseTyping({18, kUsEnglish, false, true, false}); }

void TKarpuz::InternalBulgarianPhonetic1Click() { ChooseTyping({20, kUsEnglish, false, false, true}); }

// The shown Bulgarian translation in Latin letters; the next entry brings the Cyrillic back.
void TKarpuz::ToolButton19Click() {
  if (Direction_ == Direction::TurkishToBulgarian) {
    ui.Label3->SetCodePage(HeadwordCodePage(Direction::TurkishToBulgarian));  // Latin letters of the Turkish alphabet
    ui.Label3->SetBytes(TransliterateCyrillic(ui.Label3->Bytes()));
  }
  ui.ToolButton19->setEnabled(false);
}

void TKarpuz::RestoreKeyboardLayout() { SessionLayoutSwitcher().Switch(kUserLayoutId); }

}  // namespace tarvelo
