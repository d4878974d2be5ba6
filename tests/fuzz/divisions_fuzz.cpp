// Any typed number of divisions or angle: ParseDivisions accepts it or refuses
// it with one of its own messages, and every answer the standard head then
// gives passes the exact checks (the crank's turn is R/N; a differential
// train's ratio is R·(A − N)/A), however far out N lies.
#include <cstdint>
#include <string>

#include "core/dividing_head/angle_text.h"
#include "core/dividing_head/crank_turn.h"
#include "core/dividing_head/division_table.h"
#include "core/errors.h"
#include "fuzz_check.h"

using namespace shesteran;
using namespace shesteran::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const DividingHead head = StandardPlatesHead();
  static const HeadTrains trains(head);
  const std::string text(reinterpret_cast<const char*>(data), size);
  Rational n;
  try {
    n = ParseDivisions(text);
  } catch (const InputError& e) {
    const std::string message = e.what();
    Check(message == kDivisionsMessage || message == kAngleRangeMessage, "a refusal is one of the messages");
    return 0;
  }
  Check(!n.IsZero() && !n.Negative(), "divisions are positive");
  const Indexing answer = IndexDivisions(head, trains, n);
  const Rational turn = CrankTurn(head.ratio, n);
  for (const CrankMove& m : answer.simple) Check(MovesCrankBy(m, turn), "a simple move turns the crank by R/N");
  for (const CompoundMove& m : answer.compound) Check(MovesCrankBy(m, turn), "a compound move turns it by R/N");
  for (const DifferentialMove& m : answer.differential)
    Check(IndexesDifferentially(head, m, n), "a differential train gives R(A-N)/A");
  Check((answer.kind == IndexingKind::None) == (AnswerCount(answer) == 1 && answer.simple.empty() &&
                                                answer.compound.empty() && answer.differential.empty()),
        "kind none has no answer");
  return 0;
}
