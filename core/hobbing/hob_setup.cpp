/*
 * Works out the index, differential and feed guitars one after another into one HobSetup. For a
 * guitar that applies, a callback turns the setter's texts into a ratio, and the calculate command
 * then looks for gears that meet it. The guitars share the gear, the profile and the base request
 * but no results, so a refused value in one leaves the others to be computed. Refusals and
 * warnings end as text in that guitar's message.
 */
#include "core/hobbing/hob_setup.h"

#include <functional>

#include "core/calc/quiet_view.h"
#include "core/errors.h"
#include "core/exact/exact_number.h"
#include "core/numbers/number_format.h"
#include "core/threads/job_outcome.h"

namespace shesteran {
namespace {

// The calculate command for one guitar's ratio.
void Search(GuitarOutcome& g, const GuitarSearch& search, const CalcRequest& base, bool best) {
  // A copy, because each guitar puts its own ratio and method over the shared request; the base's
  // meshing sum stays when the guitar's search gives none.
  CalcRequest request = base;
  request.ratioText = g.ratio.text;
  request.method = search.method;
  if (!search.sum.empty()) request.sumText = search.sum;
  if (best) request.settings.SetSearchMode(0);
  QuietView view;
  // Set before the run, so a warning or a failure also leaves this true, with the reason in the
  // message.
  g.computed = true;
  g.method = search.method;
  switch (RunCalculateCommand(request, view)) {
    case RunOutcome::Warning: g.message = view.warning; return;
    case RunOutcome::Failed: g.message = view.errorReport; return;
    case RunOutcome::Finished: break;
  }
  g.train = view.result;
  g.texts = view.fields;
  if (!view.result.Found(g.method)) return;
  const Rational obtained = TrainRatio(view.result, g.method);
  g.exact = obtained == g.ratio.exact;
  // Subtracting in fractions loses no digits: 1/2 wanted and 5001/10000 obtained give exactly 200
  // ppm.
  g.outcome.ppm = FormatGeneral(NearestExtended((obtained / g.ratio.exact - Rational::Of(1)) * Rational::Of(1000000)));
}

// Runs `prepare` (which fills the ratio) and the search; a refused value
// ends there with its message.
void Guitar(GuitarOutcome& g, const std::function<void()>& prepare, const GuitarSearch& search, const CalcRequest& base,
            bool best = false) {
  // The search stays outside the try: only an InputError from `prepare` becomes the message here.
  // Fields that `prepare` filled before it threw are kept.
  try {
    prepare();
  } catch (const InputError& e) {
    g.message = e.what();
    return;
  }
  Search(g, search, base, best);
}

// Throws for text that is no number, for zero and for a fraction (97/2 keeps the denominator 2).
// The size is checked before the narrowing to int.
int WholeTeeth(const std::string& text) {
  const std::optional<Rational> z = ParseExactNumber(text);
  if (!z || z->IsZero() || z->Reduced().Denominator() != BigNatural(1) || !z->Reduced().Numerator().FitsIn(1u << 30))
    throw InputError(kTeethMessage);
  return static_cast<int>(z->Reduced().Numerator().Low64());
}

}  // namespace

HobSetup ComputeHobSetup(const HobProfile& profile, const HobGear& gear, const CalcRequest& base) {
  HobSetup setup;
  Guitar(
      setup.index,
      [&] {
        const Rational starts = HobStarts(gear.starts);
        const std::optional<IndexRange> range = IndexRangeFor(profile, WholeTeeth(gear.teeth));
        if (!range) throw InputError(kNoIndexRangeMessage);
        setup.index.constant = range->constant;
        setup.index.fixedGears = range->fixedGears;
        setup.index.ratio = IndexRatio(IndexConstant(range->constant), starts, gear.teeth);
      },
      profile.indexSearch, base, true);
  // An empty message is required, so that a warning or report from the search is not overwritten.
  if (setup.index.computed && !setup.index.exact && setup.index.message.empty())
    setup.index.message = kInexactIndexMessage;

  // Declared outside the lambda that fills it, since the helix outcome needs the same converted
  // values after the search; it stays empty if a conversion throws.
  std::optional<DifferentialJob> job;
  if (gear.helixAngle.find_first_not_of(' ') == std::string::npos) {
    setup.differential.message = kSpurGearMessage;
  } else {
    Guitar(
        setup.differential,
        [&] {
          setup.differential.constant = profile.differentialConstant;
          job = DifferentialJob{DifferentialConstant(profile.differentialConstant), HelixAngle(gear.helixAngle),
                                NormalModule(gear.normalModule), HobStarts(gear.starts), std::nullopt};
          if (gear.faceWidth.find_first_not_of(' ') != std::string::npos) job->faceWidth = FaceWidth(gear.faceWidth);
          setup.differential.ratio =
              DifferentialRatio(job->constant, job->helixDegrees, job->normalModule, job->starts);
        },
        profile.differentialSearch, base);
    if (job && setup.differential.train.Found(setup.differential.method))
      setup.differential.outcome =
          HelixTexts(HelixOutcomeOf(*job, TrainRatio(setup.differential.train, setup.differential.method)));
    setup.idler = NeedsIdler(profile, gear.gearHand, gear.hobHand);
    setup.directionNote = DirectionNote(profile, gear.gearHand, gear.hobHand);
  }

  if (gear.feed.find_first_not_of(' ') == std::string::npos) {
    setup.feed.message = kNoFeedMessage;
  } else if (profile.feedConstant.find_first_not_of(' ') == std::string::npos) {
    setup.feed.message = kNoFeedConstantMessage;
  } else {
    Guitar(
        setup.feed,
        [&] {
          setup.feed.constant = profile.feedConstant;
          setup.feed.ratio = FeedRatio(FeedConstant(profile.feedConstant), gear.feed);
        },
        profile.feedSearch, base);
  }
  return setup;
}

}  // namespace shesteran
