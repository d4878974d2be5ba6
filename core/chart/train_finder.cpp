#include "core/chart/train_finder.h"

#include "core/alternatives/alternatives.h"
#include "core/search/prepared_two_pair.h"

namespace shesteran {
namespace {

class CalculationFinder : public TrainFinder {
 public:
  explicit CalculationFinder(const CalcRequest& request) : request_(request) {}

  SearchResult Find(const std::string& ratioText) const override {
    CalcRequest request = request_;
    request.ratioText = ratioText;
    SilentSink sink;
    return RunSearch(request, sink);
  }

  std::vector<RankedTrain> Ranked(const std::string& ratioText, int limit) const override {
    CalcRequest request = request_;
    request.ratioText = ratioText;
    return ListAlternatives(request, limit).trains;
  }

 private:
  const CalcRequest request_;
};

class PreparedFinder : public TrainFinder {
 public:
  explicit PreparedFinder(const CalcRequest& request) : prepared_(request.gears, request.settings) {}

  SearchResult Find(const std::string& ratioText) const override { return prepared_.Search(ratioText); }
  std::vector<RankedTrain> Ranked(const std::string& ratioText, int limit) const override {
    return ListAlternatives(prepared_, ratioText, limit).trains;
  }

 private:
  const PreparedTwoPair prepared_;
};

}  // namespace

std::unique_ptr<TrainFinder> MakeTrainFinder(const CalcRequest& request) {
  if (request.method == Method::TwoPair) return std::make_unique<PreparedFinder>(request);
  return std::make_unique<CalculationFinder>(request);
}

}  // namespace shesteran
