/*
 * Reads and writes the calculation settings as a plain text file with one value per line and no
 * names. A value is known only by its position, so the loading calls and the list in
 * SaveConfigFile must keep the same order; a change to one needs the same change in the other.
 */
#include "data/config/config_file.h"

#include "core/numbers/number_conversion.h"
#include "data/files/file_exists.h"
#include "data/files/text_file.h"

namespace shesteran {

void LoadConfigFile(CalcSettings& settings, const std::string& fileName) {
  int line = 0;
  LoadConfigFile(settings, fileName, line);
}

void LoadConfigFile(CalcSettings& settings, const std::string& fileName, int& line) {
  // Reset before the file is looked for, so a missing file leaves 0 and not the caller's old
  // number.
  line = 0;
  if (!FileExists(fileName)) return;
  TextFileReader file(fileName);
  const auto text = [&file, &line] {
    // Counted before the read, so a read that throws is already charged to its own line. If the
    // ninth line holds no whole number, `line` is 9 and the first eight fields are set.
    ++line;
    return file.ReadLine();
  };
  const auto number = [&text] { return ParseWholeNumber(text()); };
  const auto item = [&text] { return ParseWholeNumberIn(text(), -32768, 32767); };
  // Each line sets its field at once, so that a failing line leaves the fields
  // before it loaded.
  settings.SetSumABMin(number());
  settings.SetSumCDMin(number());
  settings.SetSumABMax(number());
  settings.SetSumCDMax(number());
  settings.SetRatioABMin(text());
  settings.SetRatioCDMin(text());
  settings.SetRatioABMax(text());
  settings.SetRatioCDMax(text());
  settings.SetK1(number());
  settings.SetK2(number());
  settings.SetAccuracy(text());
  settings.SetSoundOption(item());
  settings.SetSearchMode(item());
}

void SaveConfigFile(const CalcSettings& settings, const std::string& fileName) {
  const auto number = [](int value) { return std::to_string(value); };
  // Both minimums come before both maximums, for the sums and again for the ratios.
  WriteTextFile(fileName, {
                              number(settings.SumABMin()),
                              number(settings.SumCDMin()),
                              number(settings.SumABMax()),
                              number(settings.SumCDMax()),
                              settings.RatioABMin(),
                              settings.RatioCDMin(),
                              settings.RatioABMax(),
                              settings.RatioCDMax(),
                              number(settings.K1()),
                              number(settings.K2()),
                              settings.Accuracy(),
                              number(settings.SoundOption()),
                              number(settings.SearchMode()),
                          });
}

}  // namespace shesteran
