#pragma once
// Number fields that Qt edits itself (the spin boxes of Explore, of the trim ladder and of the
// workshop settings, the measured lines' fields) take keys as the window's own fields do: through
// the same key filter, so a letter or a second decimal mark is refused with a beep, and a typed
// "." or "," is the machine's decimal mark. A builder types the mark the keyboard has, and
// "150.5" must not become 1505 on a machine that writes "150,5". A spin box's prefix and suffix
// ("± ", " cm") are not part of the number the filter reads.

#include <QChar>
#include <functional>

class QWidget;

namespace hxr4c {

// Watches `field`'s key presses for as long as it lives. `mark` is the one it takes; `beep`
// sounds for a refused key (the desktop's beep when none is given).
void filter_number_keys(QWidget* field, QChar mark, std::function<void()> beep = {});

}  // namespace hxr4c
