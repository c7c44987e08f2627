// Program start: the application object, the program's four windows in their order, the
// event loop. Everything that escapes is shown by the exception display.
#include "ui/about_window.h"
#include "ui/application.h"
#include "ui/descriptions_window.h"
#include "ui/instructions_window.h"
#include "ui/main_window.h"
#include "ui/message_box.h"

int main(int argc, char* argv[]) {
  TApplication app(argc, argv);
  RunGuarded([&] {
    app.Initialize();
    app.MainFormOnTaskBar = false;
    // 1. The main window. Its single-instance guard checks while it is made, before any
    //    create handler; a later copy asks the application to end, and the rest of the
    //    start-up still runs.
    auto* frmMainZovUriv = app.CreateForm<TfrmMainZovUriv>();
    QObject::connect(frmMainZovUriv, &TfrmMainZovUriv::Closed, &app, &TApplication::Terminate);
    // 2. The Instructions window.
    auto* frmInstructions = app.CreateForm<TfrmInstructions>(frmMainZovUriv->Paths().SettingsFile);
    frmMainZovUriv->SetInstructionsWindow(frmInstructions);
    // 3. The descriptions window (it makes itself known to the main window).
    app.CreateForm<TfrmMizDescr>(*frmMainZovUriv);
    // 4. The About window, last: it reads the version block, and the main window's first
    //    show copies its copyright caption.
    auto* frmAbout = app.CreateForm<TfrmAbout>();
    frmMainZovUriv->SetAboutWindow(frmAbout);
    app.Run();
  });
  return 0;
}
