#pragma once
// RichEdit1, the additional-information document: a read-only rich-text box with a
// vertical scroll bar, given the document as RTF bytes.

#include <QTextEdit>

#include <string>
#include <string_view>

namespace tarvelo {

class DocumentView : public QTextEdit {
 public:
  explicit DocumentView(QWidget* parent);
  void SetRtf(std::string_view rtf);
  const std::string& Rtf() const { return rtf_; }

 private:
  std::string rtf_;
};

}  // namespace tarvelo
