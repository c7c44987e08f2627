#pragma once
// Keeps child widgets at their designed distances from their parent's edges when the
// parent is resized: a child anchored left and right widens with the parent, one anchored
// only right moves with the right edge, and the same for top and bottom.
#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

class TAnchors : public QObject {
public:
  // designSize: the parent's client size the design positions refer to.
  TAnchors(QWidget* parent, QSize designSize);

  // Places child at its designed rectangle and keeps the anchored edges from now on.
  void Place(QWidget* child, QRect designRect, Qt::Edges anchors);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct TAnchored {
    QWidget* child;
    QRect design;
    Qt::Edges anchors;
  };
  void Apply(const TAnchored& a, QSize size) const;

  QWidget* parent_;
  QSize design_;
  std::vector<TAnchored> children_;
};
