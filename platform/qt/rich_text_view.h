#pragma once
// A read-only rich-text view: shows an rtf::Document with its fonts, sizes, bold,
// italic, underline, colours, tab stops and paragraphs, wrapped to the width and with
// a vertical scroll bar. The text can be selected and copied, not edited.

#include <QTextEdit>

#include <string_view>

#include "platform/rtf/rtf_document.h"

class QTextDocument;

namespace tarvelo {

class RichTextView : public QTextEdit {
  Q_OBJECT

 public:
  explicit RichTextView(QWidget* parent = nullptr);

  // Shows `doc`, replacing what was shown; scrolls to the top.
  void setDocument(const rtf::Document& doc);
  // Reads `rtf` (best-effort, as rtf::Document::Parse) and shows it.
  void setRtf(std::string_view rtf);

  // The document last shown.
  const rtf::Document& rtfDocument() const { return shown_; }

 private:
  using QTextEdit::setDocument;  // the view owns its QTextDocument
  rtf::Document shown_;
};

// Fills `out` with `doc`: one block per paragraph, one fragment per run. Tab stops and
// font sizes are converted for a device of `dpi` dots per inch; `fallback_family` is
// used for a font number the font table does not declare.
void FillTextDocument(QTextDocument& out, const rtf::Document& doc, qreal dpi, const QString& fallback_family);

}  // namespace tarvelo
