#pragma once
// The thread chart's texts that the core builds (titles, jobs, marks, the
// machine's heading) in the language of the windows.

#include <QString>

#include <string>

namespace shesteran {

QString ChartText(const std::string& text);

}  // namespace shesteran
