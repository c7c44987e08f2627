#include "ui/singleton.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include "platform/paths.h"
#include "ui/application.h"
#include "ui/message_box.h"

namespace {

constexpr int kConnectMs = 1000;
constexpr char kShowRequest[] = "show\n";

QString RuntimeFolder() { return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation); }

// Asks the application to end once its message loop runs; the start-up goes on until then.
void RequestEnd() {
  if (auto* application = qobject_cast<TApplication*>(QCoreApplication::instance())) {
    application->Terminate();
  } else {
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
  }
}

}  // namespace

TSingleton::TSingleton(QWidget* owner)
    : QObject(owner), owner_(owner), version_("Singleton Version 1.2 (Dalvenor)") {}

TSingleton::~TSingleton() {
  if (server_ != nullptr) server_->close();
  // The lock file goes with lock_ (QLockFile unlocks when destroyed).
}

namespace {

// name inside the runtime folder; empty without one, never a name in "/".
QString InRuntimeFolder(const QString& name) {
  const QString folder = RuntimeFolder();
  return folder.isEmpty() ? QString() : folder + "/" + name;
}

}  // namespace

QString TSingleton::LockFilePath(const QString& identification) {
  return InRuntimeFolder(identification + ".lock");
}

QString TSingleton::SocketPath(const QString& identification) {
  return InRuntimeFolder(identification + ".socket");
}

void TSingleton::CheckInstance() {
  if (identification_.isEmpty()) identification_ = QString::fromUtf8(ExtractFileName(ExeFileName()));

  const QString lockPath = LockFilePath(identification_);
  // No runtime folder at all: no lock to be had, so run as the first copy, without a word.
  if (lockPath.isEmpty()) return;
  lock_ = std::make_unique<QLockFile>(lockPath);
  // Never stale by age: only a lock whose process is gone is taken over.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) {
    Listen();
    return;
  }
  if (lock_->error() != QLockFile::LockFailedError) {
    // No lock to be had at all (runtime folder missing or not writable): run as the
    // first copy, without a word.
    lock_.reset();
    return;
  }

  // Another copy holds the lock.
  try {
    const QString caption = owner_ ? owner_->windowTitle() : QString();
    if (owner_) owner_->setWindowTitle("2nd instance");
    if (AskFirstCopyToShow()) {
      QApplication::beep();
      ShowMessageBox(nullptr, "Application '" + caption.toStdString() +
                                  "' is already running.\nSorry: Only one is allowed!");
      showMainForm_ = false;
      if (auto* application = qobject_cast<TApplication*>(QCoreApplication::instance())) {
        application->ShowMainForm = false;
      }
    }
  } catch (...) {
    running_ = true;
    RequestEnd();
    throw;
  }
  running_ = true;
  RequestEnd();
}

void TSingleton::Listen() {
  const QString path = SocketPath(identification_);
  if (path.isEmpty()) return;  // the runtime folder went meanwhile: later copies end without a word
  // A socket file left by a copy that crashed; ours now, since we hold the lock.
  QLocalServer::removeServer(path);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(path)) return;  // later copies then end without a word
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
      connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
      connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
        const QByteArray request = peer->read(sizeof kShowRequest - 1);
        peer->readAll();
        if (request == kShowRequest) BringOwnerForward();
      });
    }
  });
}

void TSingleton::BringOwnerForward() {
  if (owner_) {
    owner_->setWindowState(owner_->windowState() & ~Qt::WindowMinimized);
    owner_->show();
    owner_->raise();
    owner_->activateWindow();
  }
  emit ShowRequested();
}

bool TSingleton::AskFirstCopyToShow() {
  const QString path = SocketPath(identification_);
  if (path.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(kConnectMs)) return false;
  socket.write(kShowRequest, sizeof kShowRequest - 1);
  if (socket.bytesToWrite() > 0) socket.waitForBytesWritten(kConnectMs);
  const bool sent = socket.bytesToWrite() == 0;
  socket.disconnectFromServer();
  return sent;
}
