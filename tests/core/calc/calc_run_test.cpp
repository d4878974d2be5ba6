/*
 * Runs the calculate command against a recording view, which logs the calls and keeps the texts,
 * so that outcome, order of events and final fields can be checked together. Gear count and ratio
 * text are checked first, and a failed check gives one warning and no run. Otherwise the view sees
 * begin, running, result and end, even when no train is found or the run is cancelled. An error
 * inside the search takes the place of the result and is reported after end. Further tests cover
 * the percentage in the caption and the cut of long texts.
 */
#include <gtest/gtest.h>

#include "core/calc/calc_run.h"
#include "core/numbers/ratio_input.h"
#include "support/recording_view.h"

namespace shesteran {
namespace {

using testing::RecordingView;

using Events = std::vector<std::string>;

// The method is left at its default, the single pair, for which the sum 80 is required; tests
// change single fields from here.
CalcRequest SevenGears(const std::string& ratio) {
  CalcRequest r;
  r.gears = {"020", "025", "030", "040", "050", "060", "075"};
  r.sumText = "80";
  r.ratioText = ratio;
  return r;
}

TEST(CalculateCommand, SinglePairRunShowsTheResult) {
  RecordingView view;
  CalcRequest request = SevenGears("0.5");
  EXPECT_EQ(RunCalculateCommand(request, view), RunOutcome::Finished);
  // The dot typed as decimal separator is replaced, and the view gets the corrected text.
  EXPECT_EQ(view.ratioText, "0,5");
  EXPECT_EQ(view.events, (Events{"begin", "running", "result", "end"}));
  // Of the pairs with sum 80, 30/50 = 0,6 comes nearest to 0,5, with an error of 0,1. A single
  // pair has no C and D.
  EXPECT_EQ(view.fields, (ResultTexts{"30", "50", "нет", "нет", "0,6", "0,1"}));
  EXPECT_TRUE(view.beeped);
}

TEST(CalculateCommand, TwoPairRunShowsTheResult) {
  RecordingView view;
  CalcRequest request;
  request.gears = {"024", "032", "040", "045", "055", "056", "065", "096"};
  request.ratioText = "0,875";
  request.method = Method::TwoPair;
  // Option 0 turns off the sound that the default settings give.
  request.settings.SetSoundOption(0);
  EXPECT_EQ(RunCalculateCommand(request, view), RunOutcome::Finished);
  EXPECT_EQ(view.fields, (ResultTexts{"40", "56", "55", "45", "0,873015873015873", "0,00198412698412698"}));
  EXPECT_FALSE(view.beeped);
}

// The gear count is judged before the ratio. With no gears "1.5" never reaches the ratio box,
// while with one gear "1.2.3" is rewritten as "1,2,3" before it is refused.
TEST(CalculateCommand, PreRunChecksWarnInOrder) {
  struct Case {
    std::vector<std::string> gears;
    const char* ratio;
    const char* warning;
    const char* ratioBox;
  };
  const std::vector<std::string> one = {"040"};
  const Case cases[] = {
      {{}, "", kGearCountMessage, ""},
      {{}, "1.5", kGearCountMessage, ""},  // the ratio text is not looked at
      {std::vector<std::string>(1001, "040"), "1", kGearCountMessage, ""},
      {one, "", kInputErrorMessage, ""},
      {one, "1.2.3", kInputErrorMessage, "1,2,3"},
      {one, "1,5/2", kInputErrorMessage, "1,5/2"},
      {one, "-1", kInputErrorMessage, "-1"},
  };
  for (const Case& c : cases) {
    RecordingView view;
    CalcRequest request;
    request.gears = c.gears;
    request.ratioText = c.ratio;
    EXPECT_EQ(RunCalculateCommand(request, view), RunOutcome::Warning);
    EXPECT_EQ(view.warning, c.warning);
    EXPECT_EQ(view.ratioText, c.ratioBox);
    // No begin or end: the run never started, so there is no running state to undo.
    EXPECT_EQ(view.events, Events{"warning"});
    EXPECT_EQ(view.fields, ClearedResultTexts());
  }
}

TEST(CalculateCommand, TheInputErrorMessageHasTwoLines) {
  EXPECT_STREQ(kInputErrorMessage, "Ошибка ввода! Это не число!\rРазделитель для обыкновенной дроби - /.");
}

// These ratio texts pass the first checks and fail only when the search converts or divides them.
TEST(CalculateCommand, FailedSearchEndsTheRunThenReports) {
  struct Case {
    const char* ratio;
    const char* sum;
    const char* report;
    const char* cd;
  };
  const Case cases[] = {
      {"5/", "80", "'' is not a valid integer value.", "-"},
      {"5/0", "80", "Floating point division by zero.", "-"},
      {"0/0", "80", "Invalid floating point operation.", "-"},
      {"1", "", "'' is not a valid integer value.", "-"},
  };
  for (const Case& c : cases) {
    RecordingView view;
    CalcRequest request = SevenGears(c.ratio);
    request.sumText = c.sum;
    EXPECT_EQ(RunCalculateCommand(request, view), RunOutcome::Failed);
    // The run is ended before the error is reported, so the view has left its running state by
    // then.
    EXPECT_EQ(view.events, (Events{"begin", "running", "end", "error"}));
    EXPECT_EQ(view.errorReport, c.report);
    // No result arrives, so the fields keep the texts set at the start of the run.
    EXPECT_EQ(view.fields, (ResultTexts{"?", "?", c.cd, c.cd, "Идет расчет. Ждите.", "?"}));
    EXPECT_TRUE(view.beeped);
  }
}

TEST(CalculateCommand, LoneCommaRequestsZero) {
  RecordingView view;
  CalcRequest request = SevenGears(",");
  EXPECT_EQ(RunCalculateCommand(request, view), RunOutcome::Finished);
  // For a request of 0 the smallest ratio is the nearest: 20/60 among the pairs with sum 80.
  EXPECT_EQ(view.fields.a, "20");
  EXPECT_EQ(view.fields.b, "60");
}

TEST(CalculateCommand, CancelledRunStillEndsAndBeeps) {
  RecordingView view;
  view.sink.cancelAfterPending = 1;
  CalcRequest request = SevenGears("0,5");
  // Cancelling is no failure: the outcome is Finished, and without a train found so far the usual
  // text for none is shown.
  EXPECT_EQ(RunCalculateCommand(request, view), RunOutcome::Finished);
  EXPECT_EQ(view.fields.ratio, "Таких колес нет");
  EXPECT_EQ(view.events, (Events{"begin", "running", "result", "end"}));
  EXPECT_TRUE(view.beeped);
}

// -1 counts as 0 in both settings: best result for the mode, silence for the sound.
TEST(CalculateCommand, SearchModeMinusOneIsBestResult) {
  RecordingView view;
  CalcRequest request = SevenGears("0,5");
  request.settings.SetSearchMode(-1);
  request.settings.SetSoundOption(-1);
  RunCalculateCommand(request, view);
  EXPECT_EQ(view.fields.a, "30");
  EXPECT_FALSE(view.beeped);
}

// A single gear passes the count check although no pair can be made from it, so the search has 0
// steps.
TEST(CalculateCommand, OneGearRunsAndFindsNothing) {
  RecordingView view;
  CalcRequest request = SevenGears("1");
  request.gears = {"040"};
  EXPECT_EQ(RunCalculateCommand(request, view), RunOutcome::Finished);
  EXPECT_EQ(view.fields.ratio, "Таких колес нет");
  EXPECT_EQ(view.sink.range, 0);
  // 0 of 0 steps must give 0 % and not a division by zero.
  EXPECT_EQ(StepCaption("Шестеран - [new]", 0, 0), "Шестеран - [new] (Расчет 0 %)");
}

TEST(StepCaption, Percent) {
  EXPECT_EQ(StepCaption("Шестеран - [new]", 37, 100), "Шестеран - [new] (Расчет 37 %)");
  EXPECT_EQ(StepCaption("X", 999, 999), "X (Расчет 100 %)");
  EXPECT_EQ(StepCaption("X", 1, 3), "X (Расчет 33 %)");
  EXPECT_EQ(StepCaption("X", 0, 999), "X (Расчет 0 %)");
}

}  // namespace
}  // namespace shesteran

namespace shesteran {
namespace {

TEST(CalculateCommand, TextsFromTheControlsAreCutTo255Characters) {
  RecordingView view;
  CalcRequest request = SevenGears("0," + std::string(300, '5'));
  request.sumText = "80" + std::string(300, ' ');  // the blanks beyond 255 characters are dropped, the rest stay
  RunCalculateCommand(request, view);
  // The 255 characters include "0,", which leaves 253 digits.
  EXPECT_EQ(view.ratioText, "0," + std::string(253, '5'));
  // The sum is cut to "80" and 253 blanks. Trailing blanks are not trimmed before the conversion,
  // so it fails, and the message quotes the text as cut.
  EXPECT_EQ(view.errorReport, "'80" + std::string(253, ' ') + "' is not a valid integer value.");
}

}  // namespace
}  // namespace shesteran
