/*
 * Each text setter stores what CutText returns without checking it, so a malformed number is
 * accepted here and shows only when something checks or converts it.
 */
#include "core/settings/calc_settings.h"

#include "core/common/text_limit.h"

namespace shesteran {

void CalcSettings::SetRatioABMin(const std::string& t) { ratioABMin_ = CutText(t); }
void CalcSettings::SetRatioCDMin(const std::string& t) { ratioCDMin_ = CutText(t); }
void CalcSettings::SetRatioABMax(const std::string& t) { ratioABMax_ = CutText(t); }
void CalcSettings::SetRatioCDMax(const std::string& t) { ratioCDMax_ = CutText(t); }
void CalcSettings::SetAccuracy(const std::string& t) { accuracy_ = CutText(t); }

}  // namespace shesteran
