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
  // Shows the document; the bytes are kept as given. While the view is hidden (the
  // information area is collapsed) the document is read only when the view is shown.
  void SetRtf(std::string_view rtf);
  const std::string& Rtf() const { return rtf_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::string rtf_;
  bool shown_rtf_is_old_ = false;
};

}  // namespace tarvelo
