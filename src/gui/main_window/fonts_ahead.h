#pragma once
// Fontconfig reads the desktop's font configuration and its cache of every installed font the
// first time a program asks for a font: a third of the window's start, with the window's thread
// doing nothing else meanwhile. The window's program starts that reading on a thread of its own
// as it starts, while Qt loads its platform and the window builds its menus and solves the kite,
// and the window waits for it before it lays out its first text.

namespace hxr4c {

// Starts reading the font configuration on a thread of its own. Called once, before anything asks
// for a font; where no thread can be started Qt reads it when it first needs it, as it would.
void read_fonts_ahead();

// Returns once the reading read_fonts_ahead() started is done: a font asked for while it runs
// would read the whole configuration a second time. Returns at once if none was started.
void wait_for_fonts();

}  // namespace hxr4c
