#pragma once
// The printed set-up card of a hobbing job: its sections as headed lines.

#include <QByteArray>
#include <QString>
#include <vector>

#include "core/hobbing/setup_card.h"

class QPrinter;

namespace shesteran {

QString SetupCardHtml(const std::vector<CardSection>& card);
void PrintSetupCard(QPrinter& printer, const std::vector<CardSection>& card);
// The card as the PDF file `printer` would write, made in memory so that it
// is saved as every other file is.
QByteArray SetupCardPdf(const QPrinter& printer, const std::vector<CardSection>& card);

}  // namespace shesteran
