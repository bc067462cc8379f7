/*
 * Defers the rendering: while the area is collapsed, SetRtf only keeps the bytes and marks them
 * unshown, and SetCollapsed(false) renders them once.
 */
#include "app/document_view.h"

namespace tarvelo {

DocumentView::DocumentView(QWidget* parent) : RichTextView(parent) {
  setReadOnly(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void DocumentView::SetRtf(std::string_view rtf) {
  rtf_ = rtf;
  shown_rtf_is_old_ = collapsed_;
  if (!shown_rtf_is_old_) setRtf(rtf_);
}

void DocumentView::SetCollapsed(bool collapsed) {
  collapsed_ = collapsed;
  if (!collapsed_ && shown_rtf_is_old_) {
    shown_rtf_is_old_ = false;
    setRtf(rtf_);
  }
}

}  // namespace tarvelo
