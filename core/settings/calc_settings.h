#pragma once
// The thirteen settings that steer a calculation. Integers and item indexes are
// always within their ranges: setting one clamps it. Texts are kept as given
// (cut to 255 characters) and converted only where a calculation uses them.

#include <string>

namespace shesteran {

class CalcSettings {
 public:
  static constexpr int kSumMin = 10, kSumMax = 500;
  static constexpr int kMarginMin = 10, kMarginMax = 250;
  static constexpr int kItemMin = -1, kItemMax = 1;

  int SumABMin() const { return sumABMin_; }
  int SumCDMin() const { return sumCDMin_; }
  int SumABMax() const { return sumABMax_; }
  int SumCDMax() const { return sumCDMax_; }
  const std::string& RatioABMin() const { return ratioABMin_; }
  const std::string& RatioCDMin() const { return ratioCDMin_; }
  const std::string& RatioABMax() const { return ratioABMax_; }
  const std::string& RatioCDMax() const { return ratioCDMax_; }
  int K1() const { return k1_; }
  int K2() const { return k2_; }
  const std::string& Accuracy() const { return accuracy_; }
  // 1: the default beep ends a calculation; 0 or -1: no sound.
  int SoundOption() const { return soundOption_; }
  // 1: first-within-accuracy mode; 0 or -1: best-result mode.
  int SearchMode() const { return searchMode_; }

  void SetSumABMin(long long v) { sumABMin_ = Clamp(v, kSumMin, kSumMax); }
  void SetSumCDMin(long long v) { sumCDMin_ = Clamp(v, kSumMin, kSumMax); }
  void SetSumABMax(long long v) { sumABMax_ = Clamp(v, kSumMin, kSumMax); }
  void SetSumCDMax(long long v) { sumCDMax_ = Clamp(v, kSumMin, kSumMax); }
  void SetRatioABMin(const std::string& t);
  void SetRatioCDMin(const std::string& t);
  void SetRatioABMax(const std::string& t);
  void SetRatioCDMax(const std::string& t);
  void SetK1(long long v) { k1_ = Clamp(v, kMarginMin, kMarginMax); }
  void SetK2(long long v) { k2_ = Clamp(v, kMarginMin, kMarginMax); }
  void SetAccuracy(const std::string& t);
  void SetSoundOption(long long v) { soundOption_ = Clamp(v, kItemMin, kItemMax); }
  void SetSearchMode(long long v) { searchMode_ = Clamp(v, kItemMin, kItemMax); }

  bool FirstWithinAccuracy() const { return searchMode_ == 1; }
  bool Beep() const { return soundOption_ == 1; }

  bool operator==(const CalcSettings&) const = default;

 private:
  static int Clamp(long long v, int min, int max) { return static_cast<int>(v < min ? min : v > max ? max : v); }

  int sumABMin_ = 90;
  int sumCDMin_ = 100;
  int sumABMax_ = 120;
  int sumCDMax_ = 150;
  std::string ratioABMin_ = "0,2";
  std::string ratioCDMin_ = "0,2";
  std::string ratioABMax_ = "2,8";
  std::string ratioCDMax_ = "2,8";
  int k1_ = 20;
  int k2_ = 20;
  std::string accuracy_;
  int soundOption_ = 1;
  int searchMode_ = 0;
};

}  // namespace shesteran
