#include "core/hobbing/setup_card.h"

namespace shesteran {
namespace {

std::string HandText(Hand hand) { return hand == Hand::Right ? "правое" : "левое"; }

std::string TrainText(const GuitarOutcome& g) {
  if (!g.train.Found(g.method)) return "колес нет";
  std::string text = "A = " + g.texts.a + ", B = " + g.texts.b;
  if (g.method == Method::TwoPair) text += ", C = " + g.texts.c + ", D = " + g.texts.d;
  return text;
}

CardSection Guitar(const char* title, const GuitarOutcome& g) {
  CardSection section{title, {}};
  if (!g.constant.empty()) section.lines.push_back("Постоянная: " + g.constant);
  if (!g.fixedGears.empty()) section.lines.push_back("Постоянные колеса: " + g.fixedGears);
  if (g.computed) {
    section.lines.push_back("Передаточное отношение: " + g.ratio.exactText);
    section.lines.push_back("Колеса: " + TrainText(g));
    if (g.train.Found(g.method))
      section.lines.push_back("Получено: " + g.texts.ratio + " (отклонение " + g.outcome.ppm + " ppm)");
  }
  if (!g.message.empty()) section.lines.push_back(g.message);
  return section;
}

}  // namespace

std::vector<CardSection> SetupCard(const std::string& model, const HobGear& gear, const HobSetup& setup) {
  CardSection data{"Колесо", {}};
  data.lines.push_back("Число зубьев: " + gear.teeth);
  if (!gear.normalModule.empty()) data.lines.push_back("Нормальный модуль: " + gear.normalModule + " мм");
  if (!gear.helixAngle.empty())
    data.lines.push_back("Угол наклона зуба: " + gear.helixAngle + ", " + HandText(gear.gearHand));
  if (!gear.faceWidth.empty()) data.lines.push_back("Ширина венца: " + gear.faceWidth + " мм");
  data.lines.push_back("Фреза: заходов " + gear.starts + ", " + HandText(gear.hobHand));
  if (!gear.feed.empty()) data.lines.push_back("Подача: " + gear.feed + " мм/об стола");

  std::vector<CardSection> card = {{"Станок", {model.empty() ? "-" : model}}, data};
  card.push_back(Guitar("Гитара деления", setup.index));
  CardSection differential = Guitar("Гитара дифференциала", setup.differential);
  if (setup.differential.train.Found(setup.differential.method)) {
    differential.lines.push_back("Нарезаемый угол: " + setup.differential.outcome.helixAngle + " (ошибка " +
                                 setup.differential.outcome.errorArcsec + "\")");
    if (setup.differential.outcome.leadErrorMm != "-")
      differential.lines.push_back(
          "Отклонение винтовой линии на ширине венца: " + setup.differential.outcome.leadErrorMm + " мм");
  }
  if (!setup.directionNote.empty()) differential.lines.push_back(setup.directionNote);
  card.push_back(differential);
  card.push_back(Guitar("Гитара подач", setup.feed));
  return card;
}

}  // namespace shesteran
