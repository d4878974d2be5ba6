/*
 * Runs the whole check of a typed train: it parses the texts, checks the train against the
 * settings, reads it on the gearbox positions and builds the report lines from both results.
 */
#include "core/train_check/check_answer.h"

#include "core/search/two_pair_limits.h"
#include "core/train_check/check_report.h"

namespace shesteran {

CheckAnswer AnswerCheck(const CheckQuestion& q) {
  CheckAnswer answer;
  answer.train = ParseTrainText(q.trainText, true);
  answer.gearbox = ParseGearbox(q.gearboxText);
  // A gearbox text of blanks counts as none, so the lines then carry no position names.
  answer.named = q.gearboxText.find_first_not_of(' ') != std::string::npos;
  const ThirdPairLimits defaults = DefaultThirdPairLimits(ReadTwoPairLimits(q.calc.settings));
  // The defaults follow from the two-pair settings and also go to the parser of a given text.
  answer.third = q.thirdPairText.empty() ? defaults : ParseThirdPairLimits(q.thirdPairText, defaults);
  answer.check = CheckTrain(answer.train, q.calc, !q.calc.gears.empty(), answer.third);
  const auto readings = ReadCheckedTrain(answer.train, q.job, q.leadPerRatio, answer.gearbox);
  answer.lines = CheckReportLines(answer.check, readings, q.job.has_value(), answer.named, q.inchFirst);
  return answer;
}

}  // namespace shesteran
