#pragma once
// Tab into a group of radio buttons lands on its selected item (the first when
// none is selected), as on the platform the program comes from; the arrow keys
// still move between the items.

class QButtonGroup;

namespace shesteran {

// Keeps the tab stop of `group` on its checked button from now on.
void KeepTabOnCheckedItem(QButtonGroup* group);

}  // namespace shesteran
