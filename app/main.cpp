// Program start: the application object, the program's windows in their order, the
// event loop. Everything that escapes is shown by the exception display.
#include "ui/application.h"
#include "ui/descriptions_window.h"
#include "ui/main_window.h"
#include "ui/message_box.h"

int main(int argc, char* argv[]) {
  TApplication app(argc, argv);
  RunGuarded([&] {
    app.Initialize();
    app.MainFormOnTaskBar = false;
    // 1. The main window. (The single-instance guard will run its check here, before any
    //    create handler.)
    TfrmMainZovUriv* frmMainZovUriv = app.CreateForm<TfrmMainZovUriv>();
    QObject::connect(frmMainZovUriv, &TfrmMainZovUriv::Closed, &app, &TApplication::Terminate);
    // 2. The Instructions window (frmInstructions) comes here with its own work.
    // 3. The descriptions window.
    app.CreateForm<TfrmMizDescr>(*frmMainZovUriv);
    // 4. The About window (frmAbout) comes here with its own work; it is created last,
    //    before the main window is first shown.
    app.Run();
  });
  return 0;
}
