#include <QApplication>

#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TfrmMainZovUriv mainWindow;
  mainWindow.show();
  return app.exec();
}
