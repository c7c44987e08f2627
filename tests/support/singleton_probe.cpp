// A stand-in for the program's start that the single-instance tests run as real
// processes: a main window captioned like the program's, its guard, and the start's
// handling of ShowMainForm. It reports on standard output, one fact a line.
//   singleton_probe first <identification>   run until asked to come forward
//   singleton_probe second <identification>  start, let the guard decide, end
//   singleton_probe crash <identification>   take the lock and die without cleaning up
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "ui/singleton.h"

namespace {

void Say(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

QString Escaped(QString text) { return text.replace("\n", "\\n"); }

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3) return 2;
  const QString mode = argv[1];
  QMainWindow window;
  window.setWindowTitle("Brennick for DCS World");

  // The guard's message box is real; read it and close it as a user would.
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      Say("message=" + Escaped(box->text()));
      box->accept();
    }
  });
  answerer.start(50);

  auto* guard = new TSingleton(&window);
  guard->SetIdentification(argv[2]);
  QObject::connect(guard, &TSingleton::ShowRequested, [&window] {
    Say(QString("shown minimized=%1 visible=%2").arg(window.isMinimized()).arg(window.isVisible()));
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  });
  guard->Loaded();
  Say(QString("already-running=%1").arg(guard->AlreadyRunning()));
  Say(QString("show-main-form=%1").arg(guard->ShowMainForm()));
  Say("caption=" + window.windowTitle());

  if (mode == "crash") {
    Say("locked");
    ::kill(::getpid(), SIGKILL);
  }
  if (mode == "first") {
    window.showMinimized();
    Say(QString("ready minimized=%1").arg(window.isMinimized()));
    QTimer::singleShot(20000, qApp, &QCoreApplication::quit);  // never outlive a failed test
  } else if (guard->ShowMainForm()) {
    window.show();
  }
  const int result = app.exec();
  Say("ended");
  return result;
}
