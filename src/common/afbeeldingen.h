#pragma once

#include <QList>
#include <QPixmap>

// The image lists that grids, menus and tool bars index by number. Every picture is 16 x 16
// pixels; an index without a meaning of its own is a transparent picture, so that any index
// the screens use exists.
namespace afbeeldingen {

// The main window's list. The indexes the screens rely on, with what they show:
//   2 close the screen, 6 quote received, 16 close, 17 tab sent as one file,
//   19 activity gets every attachment of its tab, 20 activity gets every attachment of every
//   tab, 21 outgoing, 22 not sent, 23 sent, 24 attachments, 25 incoming, 26 / 27 manual entry
//   on / off, 31 no quote, 33 uploaded to the portal, 34 attachment goes to every activity,
//   35 memo, 37 planning date, 38 received e-mail, 44 sent and downloaded, 45 enter,
//   50 insert, 54 "pm" mark, 56 telephone note, 67 new entry.
QList<QPixmap> hoofdlijst();

// The quote comparison's own list: 0 blocked without memo, 1 memo, 2 memo of a blocked
// quote, 3 registered quote document.
QList<QPixmap> vergelijkingslijst();

// One shared copy of each list for grids that keep a pointer to their image list; it lives
// until the program ends.
const QList<QPixmap>& gedeelde_hoofdlijst();
const QList<QPixmap>& gedeelde_vergelijkingslijst();

// The list a grid of the main window's list shows: the main window's Images when it has
// been filled, else the shared copy (screens made without a main window, as in tests).
const QList<QPixmap>* grid_hoofdlijst();

// Size of the main list.
constexpr int aantal_hoofdafbeeldingen = 70;

} // namespace afbeeldingen
