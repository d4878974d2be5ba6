/*
 * Writes the result of a check as lines: the ratio first, then the readings position by position,
 * and the verdict with its broken rules at the end. The inch flag swaps the order of the figures
 * and the pattern that words them together, so the two must be changed as a pair.
 */
#include "core/train_check/check_report.h"

#include "core/common/message_text.h"

namespace shesteran {

std::vector<std::string> CheckReportLines(const TrainCheck& check, const std::vector<PositionReading>& readings,
                                          bool withJob, bool named, bool inchFirst) {
  const Rational& exact = check.exact;
  std::vector<std::string> lines = {
      FillMessage(kCheckRatioPattern, {exact.Numerator().ToDecimal() + "/" + exact.Denominator().ToDecimal()})};
  // With a named gearbox the finished line is wrapped in a pattern that puts the position's name
  // to it; otherwise it goes in as it is.
  const auto add = [&](const PositionReading& r, std::string line) {
    lines.push_back(named ? FillMessage(kCheckPositionPattern, {r.position, line}) : std::move(line));
  };
  for (const PositionReading& r : readings) {
    // A lead of "-" marks a position where nothing was read, so it gets no line.
    if (r.lead == "-") continue;
    add(r, FillMessage(inchFirst ? kCheckTpiLeadPattern : kCheckLeadTpiPattern,
                       inchFirst ? std::initializer_list<std::string_view>{r.tpi, r.lead}
                                 : std::initializer_list<std::string_view>{r.lead, r.tpi}));
    if (!withJob) continue;
    const std::string metric[] = {r.outcome.ppm, r.outcome.mmPer100}, inch[] = {r.inch.thouPerInch, r.inch.thouPerFoot};
    // References to whole arrays let the pattern's four values be picked without copying strings:
    // the pair of the setter's own unit comes first, the other second.
    const std::string(&first)[2] = inchFirst ? inch : metric;
    const std::string(&second)[2] = inchFirst ? metric : inch;
    add(r, FillMessage(inchFirst ? kCheckInchErrorPattern : kCheckErrorPattern,
                       {first[0], first[1], second[0], second[1]}));
  }
  if (check.Passes()) {
    lines.push_back(kCheckPassesMessage);
    return lines;
  }
  // The verdict heads the list of broken rules, which keep the order the check found them in.
  lines.push_back(kCheckBreaksMessage);
  for (const BrokenRule& rule : check.breaks) lines.push_back(FillMessage(kCheckRulePattern, {rule.name, rule.text}));
  return lines;
}

}  // namespace shesteran
