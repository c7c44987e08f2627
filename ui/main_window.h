#pragma once
// The program's main window.
#include <QMainWindow>

class TfrmMainZovUriv : public QMainWindow {
  Q_OBJECT
public:
  explicit TfrmMainZovUriv(QWidget* parent = nullptr);
};
