#include "ui/main_window.h"

TfrmMainZovUriv::TfrmMainZovUriv(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMainZovUriv");
  setWindowTitle("Brennick for DCS World");
  resize(800, 600);
}
