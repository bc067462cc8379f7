#pragma once
// RichEdit1, the additional-information document: a read-only rich-text box with a
// vertical scroll bar, given the document as RTF bytes.

#include <string>
#include <string_view>

#include "platform/qt/rich_text_view.h"

namespace tarvelo {

class DocumentView : public RichTextView {
 public:
  explicit DocumentView(QWidget* parent);
  // Shows the document; the bytes are kept as given.
  void SetRtf(std::string_view rtf);
  const std::string& Rtf() const { return rtf_; }

 private:
  std::string rtf_;
};

}  // namespace tarvelo
