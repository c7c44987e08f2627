/*
 * Logs the mission's theatre, sortie, date and start time, and writes them with the archive path
 * and date to the host's description labels. It then fills the link-unit map from the blue, red
 * and neutral sides in that order, so an ID found on more than one side keeps the blue unit.
 * Finally it sets logging from the reduce-spam option and, only when airbase info is asked for and
 * spam is not reduced, logs the airbase name, coordinate and link-unit tables.
 */
#include <string>

#include "model/line_scanner.h"
#include "platform/date_time.h"
#include "report/overview_report.h"
#include "scanner/link_unit_collector.h"
#include "scanner/mission_passes.h"

void ShowMissionHeader(TAnalysisState& st, const TAirbaseCatalogue& ab, const TMissionTexts& texts,
                       const TMissionRecords& records) {
  // The prefixes are of one width so that the values line up in the fixed-pitch log.
  Log(st, "");
  Log(st, "The mission theatre is    '" + texts.theatre + "'");
  Log(st, "The mission sortie is     '" + texts.sortie + "'");
  Log(st, "The mission date is       '" + texts.missionDate + "'");
  Log(st, "The mission start time is '" + texts.startTime + "'");
  Log(st, "");

  const std::string fileDateText = FormatDateTimeEnUs(st.ArchiveDateTime);
  IAnalysisHost& host = *st.Host;
  host.SetLabelCaption(TDescrLabel::MizName, "DCS mission file (.miz)    = '" + st.MissionPath + "'");
  host.SetLabelCaption(TDescrLabel::FileDateTime,
                       "DCS mission file date/time = '" + fileDateText + "'");
  host.SetLabelCaption(TDescrLabel::MizTheatre,
                       "Mission theatre/sortie     = '" + texts.theatre + "' / '" + texts.sortie + "'");
  host.SetLabelCaption(TDescrLabel::MizDateTime, "Mission date/start         = '" +
                                                     texts.missionDate + "' / '" + texts.startTime +
                                                     "'");

  // Every link unit must be known before a table or an overview looks one up.
  CollectLinkUnits(st, records.blueCoalition);
  CollectLinkUnits(st, records.redCoalition);
  CollectLinkUnits(st, records.neutralCoalition);

  // A checked reduce-spam option turns logging off here, and LogEnabled keeps that value after
  // this function returns.
  st.LogEnabled = !host.ReduceSpamChecked();
  if (host.AirbaseInfoChecked() && !host.ReduceSpamChecked()) {
    Log(st, "Theatre Airfields Table:");
    ab.LogAirbaseNamesTable(st);
    Log(st, "Airbase Coordinates Table:");
    ab.LogAirbaseCoordsTable(st);
    Log(st, "Link Units Table:");
    LogLinkUnitTable(st);
  }
}
