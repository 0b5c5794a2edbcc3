#pragma once
// Number fields that Qt edits itself (the spin boxes of Explore and of the workshop settings, the
// measured lines' fields) take a typed "." or "," as the machine's decimal mark, as the window's
// own fields do: a builder types the mark the keyboard has, and "150.5" must not become 1505 on a
// machine that writes "150,5". What else the field accepts is its own business.

#include <QChar>

class QWidget;

namespace hxr4c {

// Watches `field`'s key presses for as long as it lives. `mark` is the one it takes.
void take_either_decimal_mark(QWidget* field, QChar mark);

}  // namespace hxr4c
