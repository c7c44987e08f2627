// Archive extraction: a fresh working folder beside the archive, a copy of the archive in
// it, and 7-Zip extracting the two members the analysis reads.
#include <string>
#include <vector>

#include "model/line_scanner.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "run/process_archive.h"
#include "run/seven_zip.h"
#include "run/working_folder.h"

namespace {

const char* const kMissionMember = "mission";
const char* const kDictionaryMember = "l10n/DEFAULT/dictionary";

// The program path inside the quotes of SevenZipExe.
std::string Unquoted(const std::string& text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

// The extraction result once 7-Zip has run.
std::string ResultOf(TAnalysisState& st, const TSevenZipRun& run) {
  switch (run.end) {
    case TSevenZipEnd::NotStarted:
      Log(st, "Error CreateProcess : Could not start 7-Zip extract :(");
      return "invalid";
    case TSevenZipEnd::TimedOut:
      Log(st, ":( 7-Zip did not finish in time and was stopped :(");
      return "invalid";
    case TSevenZipEnd::NoExitCode:
      Log(st, ":( GetExitCodeProcess failure :(");
      return "invalid";
    case TSevenZipEnd::Exited:
      break;
  }
  if (run.exitCode != 0) {
    Log(st, "Ooops :( 7-Zip exit code = " + IntToStr(run.exitCode) + " :(");
    return "";
  }
  return FileExists(kMissionMember) ? kMissionMember : "";
}

}  // namespace

bool ArchiveExtensionAccepted(const TAnalysisState& st, const std::string& path) {
  const std::string ext = LowerCase(ExtractFileExt(ExtractFileName(path)));
  return ext == ".miz" || (st.AllowTrkFiles && ext == ".trk");
}

std::string ExtractMission(TAnalysisState& st, const std::string& path, std::chrono::milliseconds waitLimit) {
  std::string result = "invalid";
  const std::string fileName = ExtractFileName(path);
  if (!ArchiveExtensionAccepted(st, path)) return result;

  st.WorkingFolder = WorkingFolderIn(st.Host->LastUsed());
  TOpenFolder folder;
  try {
    // A leftover folder goes with its contents; a link of that name goes as a link.
    RemoveWorkingFolder(st.WorkingFolder);
    folder = MakeWorkingFolder(st.WorkingFolder);
  } catch (...) {
    Log(st, "Error: Working directory creation failure");
    return result;
  }
  if (!folder.IsOpen()) return result;

  try {
    // Through the folder held open, never through its name again: whatever takes that
    // name now cannot lead the copy or the change of directory anywhere else.
    CopyFileNoOverwrite(path, folder, fileName);
    SetCurrentDir(folder);
    st.ArchiveName = fileName;
    st.SevenZipArguments = " e -y -- \"" + st.ArchiveName + "\" " + kMissionMember + " " + kDictionaryMember;
    if (st.SevenZipExe.empty()) {
      // 7-Zip was not found at start: nothing to run.
      Log(st, "Error CreateProcess : Could not start 7-Zip extract :(");
      return result;
    }
    // Only the two members the analysis reads; "--" keeps a name starting with "-" a name.
    const std::vector<std::string> arguments{"e", "-y", "--", st.ArchiveName,
                                             kMissionMember, kDictionaryMember};
    result = ResultOf(st, RunSevenZip(Unquoted(st.SevenZipExe), arguments, waitLimit));
  } catch (...) {
    Log(st, ":( Unsolicited error during processing :(");
  }
  return result;
}
