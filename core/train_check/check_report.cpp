#include "core/train_check/check_report.h"

namespace shesteran {

std::vector<std::string> CheckReportLines(const TrainCheck& check, const std::vector<PositionReading>& readings,
                                          bool withJob, bool named, bool inchFirst) {
  const Rational& exact = check.exact;
  std::vector<std::string> lines = {"Отношение гитары: " + exact.Numerator().ToDecimal() + "/" +
                                    exact.Denominator().ToDecimal()};
  for (const PositionReading& r : readings) {
    const std::string where = named ? "Положение " + r.position + ": " : "";
    if (r.lead == "-") continue;
    const std::string mm = "шаг " + r.lead + " мм", tpi = r.tpi + " ниток на дюйм";
    lines.push_back(where + (inchFirst ? tpi + ", " + mm : mm + ", " + tpi));
    if (!withJob) continue;
    const std::string metric = r.outcome.ppm + " ppm, " + r.outcome.mmPer100 + " мм на 100 мм";
    const std::string inch = r.inch.thouPerInch + " тыс. дюйма на дюйм, " + r.inch.thouPerFoot + " на фут";
    lines.push_back(where + "отклонение " + (inchFirst ? inch + ", " + metric : metric + ", " + inch));
  }
  if (check.Passes()) {
    lines.push_back("Ограничения настроек выполнены.");
    return lines;
  }
  lines.push_back("Нарушены ограничения настроек:");
  for (const BrokenRule& rule : check.breaks) lines.push_back("  " + rule.name + ": " + rule.text);
  return lines;
}

}  // namespace shesteran
