#pragma once
// RichEdit1, the additional-information document: a read-only rich-text box with a
// vertical scroll bar, given the document as RTF bytes.

#include <string_view>

#include "platform/qt/rich_text_view.h"

namespace tarvelo {

class DocumentView : public RichTextView {
  Q_OBJECT

 public:
  explicit DocumentView(QWidget* parent);
  // Shows the document. The bytes are not copied: they stay in the dictionary's
  // resources, which outlive the window. While the information area is collapsed (only
  // the box's top edge shows) the document is read when it opens.
  void SetRtf(std::string_view rtf);
  std::string_view Rtf() const { return rtf_; }

  // The area starts collapsed.
  void SetCollapsed(bool collapsed);

 private:
  std::string_view rtf_;
  bool collapsed_ = true;
  bool shown_rtf_is_old_ = false;
};

}  // namespace tarvelo
