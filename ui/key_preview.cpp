#include "ui/key_preview.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

TKeyPreview::TKeyPreview(QWidget* window, THandler handler, TLatinKeys keys)
    : QObject(window), window_(window), handler_(std::move(handler)), keys_(std::move(keys)) {
  qApp->installEventFilter(this);
}

TKeyPreview::~TKeyPreview() { qApp->removeEventFilter(this); }

bool TKeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != window_) return false;
  // The same press passed on from a child to one of its parents: already handled.
  if (event == lastEvent_ && lastReceiver_ && widget != lastReceiver_ && widget->isAncestorOf(lastReceiver_)) {
    return false;
  }
  lastEvent_ = event;
  lastReceiver_ = widget;
  const auto* press = static_cast<QKeyEvent*>(event);
  const int key = keys_.Key(*press);
  if (key != press->key() && RunShortcut(key, *press)) return true;
  handler_(key, press->modifiers());
  return false;  // the key is not consumed
}

// Qt's shortcut map knows the characters of the active layout (and of a Latin layout
// beside it), so under a non-Latin layout alone a window's shortcut is not recognised and
// the press arrives here. The shortcut's enabled action takes it as the map would have:
// its command runs once and the key goes no further.
bool TKeyPreview::RunShortcut(int key, const QKeyEvent& press) {
  const Qt::KeyboardModifiers modifiers = press.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
  const QKeySequence keys(QKeyCombination(modifiers, Qt::Key(key)));
  for (QAction* action : window_->actions()) {
    if (action->isEnabled() && action->isVisible() && action->shortcuts().contains(keys)) {
      action->trigger();
      return true;
    }
  }
  return false;
}
