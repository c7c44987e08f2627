#include "ui/singleton.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/ui/ui_fixture.h"
#include "tests/support/test_environment.h"
#include "tests/support/version_files.h"

namespace {

// A private runtime folder (as the desktop gives every user) and a fresh identification
// per test, so that tests never meet a running copy of the program or each other. Both
// names are short: the socket's path must fit 107 bytes even under a long $TMPDIR.
class SingletonTest : public ::testing::Test {
protected:
  SingletonTest() : runtime_("bst") {
    ui_test::App();
    EXPECT_FALSE(runtime_.Path().empty());
    ::chmod(runtime_.Path().c_str(), 0700);
    environment_.Set("XDG_RUNTIME_DIR", runtime_.Path().c_str());
    static int counter = 0;
    id_ = QString("Brennick-155-t%1").arg(counter++);
  }

  // Starts the probe program in mode; its standard output is read line by line.
  std::unique_ptr<QProcess> Start(const QString& mode) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime_.Path()));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QString::fromStdString(ExeFolder() + "singleton_probe"), {mode, id_});
    EXPECT_TRUE(process->waitForStarted(10000)) << mode.toStdString();
    return process;
  }

  // Reads the process's output until a line starts with prefix; that line, or "" on time-out.
  static QString WaitForLine(QProcess& process, const QString& prefix, QStringList* seen = nullptr) {
    for (int waited = 0; waited < 200; ++waited) {
      while (process.canReadLine()) {
        const QString line = QString::fromUtf8(process.readLine()).trimmed();
        if (seen != nullptr) seen->append(line);
        if (line.startsWith(prefix)) return line;
      }
      if (!process.waitForReadyRead(100) && process.state() == QProcess::NotRunning && !process.canReadLine()) {
        return {};
      }
    }
    return {};
  }

  static QStringList RestOf(QProcess& process) {
    EXPECT_TRUE(process.waitForFinished(20000));
    QStringList lines;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
      if (!line.isEmpty()) lines.append(QString::fromUtf8(line));
    }
    return lines;
  }

  static void Stop(QProcess& process) {
    if (process.state() != QProcess::NotRunning) {
      process.terminate();
      if (!process.waitForFinished(5000)) process.kill();
      process.waitForFinished(5000);
    }
  }

  corpus::TTempDir runtime_;
  TEnvironmentGuard environment_;
  QString id_;
};

const char kMessage[] = "message=Application 'Brennick for DCS World' is already running.\\nSorry: Only one is allowed!";

TEST_F(SingletonTest, ASecondCopyShowsTheFirstTellsTheUserAndEnds) {
  const auto first = Start("first");
  QStringList firstLines;
  ASSERT_EQ(WaitForLine(*first, "ready", &firstLines), "ready minimized=1");
  EXPECT_EQ(firstLines.mid(0, 3), QStringList({"form-create", "already-running=0", "show-main-form=1"}));
  EXPECT_TRUE(QFile::exists(TSingleton::LockFilePath(id_)));

  const auto second = Start("second");
  const QStringList secondLines = RestOf(*second);
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_EQ(secondLines, QStringList({kMessage, "form-create", "already-running=1", "show-main-form=0", "caption=2nd instance",
                                      "ended visible=0"}))
      << secondLines.join(" | ").toStdString();

  // The first copy was restored from its minimised state and shown.
  EXPECT_EQ(WaitForLine(*first, "shown"), "shown minimized=0 visible=1");
  EXPECT_TRUE(first->waitForFinished(10000));
  Stop(*first);
  // It released its lock on the way out: the next start is a first copy again.
  EXPECT_FALSE(QFile::exists(TSingleton::LockFilePath(id_)));
}

TEST_F(SingletonTest, TheLockOfACrashedCopyIsTakenOver) {
  const auto crashed = Start("crash");
  EXPECT_EQ(WaitForLine(*crashed, "locked"), "locked");
  crashed->waitForFinished(10000);
  EXPECT_EQ(crashed->exitStatus(), QProcess::CrashExit);
  ASSERT_TRUE(QFile::exists(TSingleton::LockFilePath(id_)));
  ASSERT_TRUE(QFile::exists(TSingleton::SocketPath(id_)));

  const auto first = Start("first");
  QStringList firstLines;
  ASSERT_FALSE(WaitForLine(*first, "ready", &firstLines).isEmpty());
  EXPECT_TRUE(firstLines.contains("already-running=0")) << firstLines.join(" | ").toStdString();

  // And its socket works despite the one the crashed copy left behind.
  const auto second = Start("second");
  const QStringList secondLines = RestOf(*second);
  EXPECT_TRUE(secondLines.contains("already-running=1"));
  EXPECT_TRUE(secondLines.contains(kMessage)) << secondLines.join(" | ").toStdString();
  EXPECT_FALSE(WaitForLine(*first, "shown").isEmpty());
  Stop(*first);
}

TEST_F(SingletonTest, ACopyThatCannotReachTheFirstEndsWithoutAWord) {
  // A lock held by a living process (this one) with no socket yet: a first copy that is
  // still starting.
  QLockFile lock(TSingleton::LockFilePath(id_));
  ASSERT_TRUE(lock.tryLock(0));
  const auto second = Start("second");
  const QStringList lines = RestOf(*second);
  EXPECT_EQ(lines, QStringList({"form-create", "already-running=1", "show-main-form=1", "caption=2nd instance",
                                "ended visible=1"}))
      << lines.join(" | ").toStdString();
}

TEST_F(SingletonTest, GuardDefaultsAndIdentifications) {
  QWidget window;
  window.setWindowTitle("Brennick for DCS World");
  TSingleton unnamed(&window);
  EXPECT_EQ(unnamed.Version().toStdString(), "Singleton Version 1.2 (Dalvenor)");
  EXPECT_TRUE(unnamed.Identification().isEmpty());
  EXPECT_FALSE(unnamed.AlreadyRunning());
  unnamed.Loaded();
  EXPECT_EQ(unnamed.Identification().toStdString(), "test_ui");
  EXPECT_FALSE(unnamed.AlreadyRunning());

  // Two identifications never see each other; renaming after the check moves nothing.
  TSingleton other(&window);
  other.SetIdentification(id_);
  other.Loaded();
  EXPECT_FALSE(other.AlreadyRunning());
  EXPECT_TRUE(other.ShowMainForm());
  EXPECT_EQ(window.windowTitle().toStdString(), "Brennick for DCS World");
  other.SetIdentification("Renamed");
  EXPECT_TRUE(QFile::exists(TSingleton::LockFilePath(id_)));
  EXPECT_FALSE(QFile::exists(TSingleton::LockFilePath("Renamed")));
}

// Neither $XDG_RUNTIME_DIR nor Qt's fallback (runtime-<user> in the temporary folder, a
// file here) gives a runtime folder: there is no lock to be had, and none is taken in "/".
TEST_F(SingletonTest, WithoutARuntimeFolderTheCopyRunsAsTheFirstAndTakesNoLock) {
  TScratchFolder temporary("no-runtime");
  const passwd* user = getpwuid(geteuid());
  temporary.Write(std::string("runtime-") + (user != nullptr ? user->pw_name : ""), "not a folder");
  environment_.Set("XDG_RUNTIME_DIR", nullptr);
  environment_.Set("TMPDIR", temporary.Path().c_str());
  ASSERT_TRUE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty());
  EXPECT_TRUE(TSingleton::LockFilePath(id_).isEmpty());
  EXPECT_TRUE(TSingleton::SocketPath(id_).isEmpty());

  QWidget window;
  window.setWindowTitle("Brennick for DCS World");
  TSingleton guard(&window);
  guard.SetIdentification(id_);
  guard.Loaded();
  EXPECT_FALSE(guard.AlreadyRunning());
  EXPECT_TRUE(guard.ShowMainForm());
  EXPECT_EQ(window.windowTitle().toStdString(), "Brennick for DCS World");
  // Looked for while the guard lives: a lock it held would go with it.
  for (const QString& name : {id_ + ".lock", id_ + ".socket"}) {
    EXPECT_FALSE(QFileInfo::exists("/" + name)) << name.toStdString();
    EXPECT_FALSE(QFileInfo::exists(name)) << name.toStdString();
  }
}

}  // namespace
