#pragma once
// "Карта наладки..." in the windows that list trains: the card of the chosen
// row's train, of whatever layout the window lists; a row without a train,
// or no row at all, leaves the button off with the reason in its tooltip.

class QPushButton;
class QWidget;

namespace shesteran {

QPushButton* MakeCardButton(QWidget* parent = nullptr);

// On for a chosen row with a train, off with the reason otherwise.
void OfferCard(QPushButton& button, bool chosen, bool hasTrain);

}  // namespace shesteran
