// A stand-in for the program's start that the single-instance tests run as real
// processes: the application object, a main window captioned like the program's with
// its guard checked during its creation, and the application's Run. It reports on
// standard output, one fact a line.
//   singleton_probe first <identification>   run until asked to come forward
//   singleton_probe second <identification>  start, let the guard decide, end
//   singleton_probe crash <identification>   take the lock and die without cleaning up
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "ui/application.h"
#include "ui/singleton.h"

namespace {

void Say(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

QString Escaped(QString text) { return text.replace("\n", "\\n"); }

}  // namespace

// The probe's main window: captioned like the program's, its guard checked while it is
// made, before its create handler.
class TProbeWindow : public QMainWindow {
public:
  explicit TProbeWindow(const QString& identification) {
    setWindowTitle("Brennick for DCS World");
    sglOnlyOne = new TSingleton(this);
    sglOnlyOne->SetIdentification(identification);
    sglOnlyOne->Loaded();
  }
  void FormCreate() { Say("form-create"); }
  TSingleton* sglOnlyOne;
};

int main(int argc, char* argv[]) {
  TApplication app(argc, argv);
  if (argc != 3) return 2;
  const QString mode = argv[1];

  // The guard's message box is real; read it and close it as a user would.
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      Say("message=" + Escaped(box->text()));
      box->accept();
    }
  });
  answerer.start(50);

  TProbeWindow& window = *app.CreateForm<TProbeWindow>(QString(argv[2]));
  TSingleton* guard = window.sglOnlyOne;
  QObject::connect(guard, &TSingleton::ShowRequested, [&] {
    Say(QString("shown minimized=%1 visible=%2").arg(window.isMinimized()).arg(window.isVisible()));
    app.Terminate();
  });
  Say(QString("already-running=%1").arg(guard->AlreadyRunning()));
  Say(QString("show-main-form=%1").arg(app.ShowMainForm));
  Say("caption=" + window.windowTitle());

  if (mode == "crash") {
    Say("locked");
    ::kill(::getpid(), SIGKILL);
  }
  if (mode == "first") {
    window.setWindowState(Qt::WindowMinimized);
    QTimer::singleShot(0, [&window] { Say(QString("ready minimized=%1").arg(window.isMinimized())); });
    // Never outlive a failed test; long enough for a second copy to start on a loaded machine.
    QTimer::singleShot(120000, &app, &TApplication::Terminate);
  }
  const int result = app.Run();
  Say(QString("ended visible=%1").arg(window.isVisible()));
  return result;
}
