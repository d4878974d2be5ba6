#include "cli/head_lines.h"

#include "core/dividing_head/indexing_text.h"

namespace shesteran::cli {
namespace {

std::string Number(long long n) { return std::to_string(n); }

std::string FractionText(const Rational& r) { return r.Numerator().ToDecimal() + "/" + r.Denominator().ToDecimal(); }

struct Columns {
  std::string kind, turns = "-", holes = "-", circle = "-", plate = "-", holes2 = "-", circle2 = "-", approx = "-",
                    a = "-", b = "-", c = "-", d = "-", idlers = "-", exact = "-", direction = "-", text;
};

void SetCrank(Columns& c, const CrankMove& m) {
  c.turns = Number(m.turns);
  c.holes = Number(m.holes);
  c.circle = Number(m.circle);
  c.plate = Number(m.plate);
}

Columns ColumnsOf(const Indexing& x, std::size_t index) {
  Columns c;
  c.kind = KindName(x.kind);
  switch (x.kind) {
    case IndexingKind::Simple:
      SetCrank(c, x.simple[index]);
      c.text = CrankMoveText(x.simple[index]);
      break;
    case IndexingKind::Compound: {
      const CompoundMove& m = x.compound[index];
      c.turns = Number(m.turns);
      c.holes = Number(m.holes);
      c.circle = Number(m.circle);
      c.plate = Number(m.plate);
      c.holes2 = Number(m.holes2);
      c.circle2 = Number(m.circle2);
      c.text = CompoundMoveText(m);
      break;
    }
    case IndexingKind::Differential: {
      const DifferentialMove& m = x.differential[index];
      SetCrank(c, m.crank);
      c.approx = Number(m.approx);
      c.a = Number(m.train.a);
      c.b = Number(m.train.b);
      c.c = m.train.TwoPairs() ? Number(m.train.c) : kNoneText;
      c.d = m.train.TwoPairs() ? Number(m.train.d) : kNoneText;
      c.idlers = Number(m.idlers);
      c.exact = FractionText(m.ratio);
      c.direction = m.same ? "same" : "opposite";
      c.text = DifferentialMoveText(m);
      break;
    }
    case IndexingKind::None: {
      std::string nearest;
      for (long long a : {x.nearestBelow, x.nearestAbove})
        if (a != 0) nearest += (nearest.empty() ? "" : " ") + Number(a);
      if (!nearest.empty()) c.approx = nearest;
      c.text = NoIndexingText(x);
      break;
    }
  }
  return c;
}

}  // namespace

std::size_t IndexingLines(const Indexing& x) {
  switch (x.kind) {
    case IndexingKind::Simple: return x.simple.size();
    case IndexingKind::Compound: return x.compound.size();
    case IndexingKind::Differential: return x.differential.size();
    case IndexingKind::None: return 1;
  }
  return 1;
}

LineFields IndexingFields(const std::string& job, const Indexing& indexing, std::size_t index) {
  const Columns c = ColumnsOf(indexing, index);
  return {{"job", job},
          {"divisions", DivisionsText(indexing.divisions)},
          {"kind", c.kind},
          {"turns", c.turns},
          {"holes", c.holes},
          {"circle", c.circle},
          {"plate", c.plate},
          {"holes2", c.holes2},
          {"circle2", c.circle2},
          {"approx", c.approx},
          {"a", c.a},
          {"b", c.b},
          {"c", c.c},
          {"d", c.d},
          {"idlers", c.idlers},
          {"exact", c.exact},
          {"direction", c.direction},
          {"text", c.text}};
}

LineFields HelixFields(const std::string& job, const std::string& ratioText, const ResultTexts& f,
                       const std::string& lead, const std::string& ppm) {
  return {{"helix", job}, {"ratio", ratioText},  {"a", f.a},         {"b", f.b},     {"c", f.c},
          {"d", f.d},     {"obtained", f.ratio}, {"error", f.error}, {"lead", lead}, {"ppm", ppm}};
}

}  // namespace shesteran::cli
