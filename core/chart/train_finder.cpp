/*
 * Puts two ways of searching behind one interface and picks between them by method. A two-pair
 * request has its tables prepared once, in the constructor, and each later call reads them. Any
 * other method runs the whole calculation again for each ratio.
 */
#include "core/chart/train_finder.h"

#include <algorithm>

#include "core/alternatives/alternatives.h"
#include "core/numbers/ratio_input.h"
#include "core/search/prepared_two_pair.h"
#include "core/search/two_pair_ranking.h"

namespace shesteran {
namespace {

class CalculationFinder : public TrainFinder {
 public:
  explicit CalculationFinder(const CalcRequest& request) : request_(request) {}

  SearchResult Find(const std::string& ratioText) const override {
    // The ratio text goes into a local copy, so request_ never changes and concurrent calls share
    // no mutable request.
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
  // The list without its count, which costs a look at every pair and which
  // a chart never shows.
  std::vector<RankedTrain> Ranked(const std::string& ratioText, int limit) const override {
    // The limit is clamped to 1..kMaxAlternatives, so a limit of 0 still asks for one train.
    return RankTwoPair(prepared_.Tables(), ParseRatio(ratioText), prepared_.FirstWithin(), prepared_.Accuracy(),
                       std::clamp(limit, 1, kMaxAlternatives));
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
