#pragma once

#include <QStringList>

// Which menu items of the main window are available, by the item names:
// some follow the exhibition state, some need the administrator. All other
// items are always available.
namespace menuavailability {

// The items that follow the exhibition state.
const QStringList& stateItems();
// Whether a state item is available in an internal state 0..4.
bool availableInState(const QString& item, int state);

// The items available only while the administrator is logged in (the menu
// "Služby administrátora" with its five items included).
const QStringList& administratorItems();

} // namespace menuavailability
