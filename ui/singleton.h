#pragma once
// The single-instance guard. The first copy of the program takes a per-user lock file
// in the user's runtime folder and listens on a per-user local socket beside it. A
// later copy finds the lock held, renames its own main window "2nd instance", asks the
// first copy through the socket to show itself and come to the front, tells the user
// and ends. A lock left behind by a copy that crashed is taken over.
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;
class QWidget;

class TSingleton : public QObject {
  Q_OBJECT
public:
  // owner: the main window; a later copy renames its own, the first copy shows its own
  // when asked.
  explicit TSingleton(QWidget* owner);
  ~TSingleton() override;

  // True once the check has found another copy.
  bool AlreadyRunning() const { return running_; }
  QString Version() const { return version_; }
  // The name of the lock and the socket; the executable's file name when left empty.
  QString Identification() const { return identification_; }
  // Only stores the text: a change after the check touches neither lock nor socket.
  void SetIdentification(const QString& identification) { identification_ = identification; }
  // False when this later copy reached the first one: its main window stays hidden
  // (the guard clears TApplication::ShowMainForm too).
  bool ShowMainForm() const { return showMainForm_; }

  // Runs the instance check; call once, when the owner window has its caption and before
  // its create handler runs.
  void Loaded() { CheckInstance(); }
  void CheckInstance();

  // The lock file and the socket of an identification in the user's runtime folder; empty
  // when there is no runtime folder to be had (the guard then takes no lock).
  static QString LockFilePath(const QString& identification);
  static QString SocketPath(const QString& identification);

signals:
  // The first copy was asked by a later one to come forward (it has already been shown,
  // restored and raised when this is emitted).
  void ShowRequested();

private:
  void Listen();
  void BringOwnerForward();
  bool AskFirstCopyToShow();

  QPointer<QWidget> owner_;
  bool running_ = false;
  bool showMainForm_ = true;
  QString version_;
  QString identification_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer* server_ = nullptr;
};
