#pragma once
// A window's key preview: the window's key handler sees every key pressed in it before
// the focused control does, and the key then goes on to that control as usual. Keys that
// a shortcut (a menu item's) takes never arrive here, so shortcuts win. The handler gets
// a letter key as the Latin letter of the physical key (TLatinKeys), whatever the layout,
// and a window shortcut that Qt missed under a non-Latin layout is run from here.
#include <QObject>
#include <QPointer>
#include <functional>

#include "ui/latin_keys.h"

class QWidget;
class QEvent;
class QKeyEvent;

class TKeyPreview : public QObject {
public:
  using THandler = std::function<void(int key, Qt::KeyboardModifiers modifiers)>;
  TKeyPreview(QWidget* window, THandler handler, TLatinKeys keys = TLatinKeys::OfDesktop());
  ~TKeyPreview() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool RunShortcut(int key, const QKeyEvent& press);

  QWidget* window_;
  THandler handler_;
  TLatinKeys keys_;
  // The key press last handed to the handler and the widget it was sent to: Qt offers an
  // unhandled key to each parent in turn, and the handler must see each press once.
  const QEvent* lastEvent_ = nullptr;
  QPointer<QWidget> lastReceiver_;
};
