#pragma once
// A window's key preview: the window's key handler sees every key pressed in it before
// the focused control does, and the key then goes on to that control as usual. Keys that
// a shortcut (a menu item's) takes never arrive here, so shortcuts win.
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;
class QEvent;

class TKeyPreview : public QObject {
public:
  using THandler = std::function<void(int key, Qt::KeyboardModifiers modifiers)>;
  TKeyPreview(QWidget* window, THandler handler);
  ~TKeyPreview() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* window_;
  THandler handler_;
  // The key press last handed to the handler and the widget it was sent to: Qt offers an
  // unhandled key to each parent in turn, and the handler must see each press once.
  const QEvent* lastEvent_ = nullptr;
  QPointer<QWidget> lastReceiver_;
};
