#pragma once
// A label that answers a click with the mouse, as the credit label does.
#include <QLabel>

class TClickLabel : public QLabel {
  Q_OBJECT
public:
  using QLabel::QLabel;

signals:
  void clicked();

protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};
