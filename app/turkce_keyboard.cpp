// TKarpuz: typing through the key maps, the system keyboard layouts and the
// transliteration button.
//
// To be filled in with the key maps and keyboard layouts: the search box's key presses
// reach ComboBox1KeyPress and its focus ComboBox1Enter (through TKarpuz::eventFilter);
// ApplyDirection runs ComboBox1Enter; FormDestroy runs RestoreKeyboardLayout last. The
// items of PopupMenu1 are connected to Windows1Click, Internal1Click and
// InternalBulgarian1Click; ToolButton19 to ToolButton19Click.
#include <QKeyEvent>

#include "app/turkce.h"

namespace tarvelo {

bool TKarpuz::ComboBox1KeyPress(QKeyEvent*) { return false; }

void TKarpuz::ComboBox1Enter() {}

void TKarpuz::Windows1Click() {}

void TKarpuz::Internal1Click() {}

void TKarpuz::InternalBulgarian1Click() {}

void TKarpuz::ToolButton19Click() {}

void TKarpuz::RestoreKeyboardLayout() {}

}  // namespace tarvelo
