#include "app/document_view.h"

namespace tarvelo {

DocumentView::DocumentView(QWidget* parent) : RichTextView(parent) {
  setReadOnly(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void DocumentView::SetRtf(std::string_view rtf) {
  rtf_ = rtf;
  setRtf(rtf_);
}

}  // namespace tarvelo
