/*
 * Answers many ratios from one stored request by running the ordinary search anew for each.
 */
#include "train_finder.h"

namespace shesteran {
namespace {

class CalculationFinder : public TrainFinder {
 public:
  explicit CalculationFinder(const CalcRequest& request) : request_(request) {}

  SearchResult Find(const std::string& ratioText) const override {
    // A local copy and sink per call keep concurrent calls from sharing changeable state.
    CalcRequest request = request_;
    request.ratioText = ratioText;
    SilentSink sink;
    return RunSearch(request, sink);
  }

 private:
  const CalcRequest request_;
};

}  // namespace

std::unique_ptr<TrainFinder> MakeTrainFinder(const CalcRequest& request) {
  return std::make_unique<CalculationFinder>(request);
}

}  // namespace shesteran
