#include "ui/anchors.h"

#include <QEvent>
#include <QWidget>

TAnchors::TAnchors(QWidget* parent, QSize designSize) : QObject(parent), parent_(parent), design_(designSize) {
  parent->installEventFilter(this);
}

void TAnchors::Place(QWidget* child, QRect designRect, Qt::Edges anchors) {
  children_.push_back({child, designRect, anchors});
  Apply(children_.back(), parent_->size());
}

void TAnchors::Apply(const TAnchored& a, QSize size) const {
  const int dw = size.width() - design_.width();
  const int dh = size.height() - design_.height();
  QRect r = a.design;
  const bool left = a.anchors & Qt::LeftEdge, right = a.anchors & Qt::RightEdge;
  const bool top = a.anchors & Qt::TopEdge, bottom = a.anchors & Qt::BottomEdge;
  if (left && right) r.setWidth(a.design.width() + dw);
  else if (right) r.moveLeft(a.design.left() + dw);
  if (top && bottom) r.setHeight(a.design.height() + dh);
  else if (bottom) r.moveTop(a.design.top() + dh);
  a.child->setGeometry(r);
}

bool TAnchors::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent_ && event->type() == QEvent::Resize) {
    for (const auto& a : children_) Apply(a, parent_->size());
  }
  return QObject::eventFilter(watched, event);
}
