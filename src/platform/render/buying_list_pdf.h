#pragma once
// The buying list printed: a PDF on A4, or on Letter where the machine's locale measures in
// inches, with what to buy, the pieces as they lie on the roll and what the kite weighs and
// pulls.

#include <optional>
#include <string>

#include "loads/buying_list.h"
#include "pattern/pattern.h"
#include "wing_model/translate.h"

namespace hxr4c {

// Nothing when the list cannot be painted (no QGuiApplication, for one). `layout` is the fabric
// layout's drawing, pictured whole on the page; the numbers with `mark`, every word in the
// user's language (`translate`).
std::optional<std::string> buying_list_pdf(const BuyingList& list, const Pattern& layout, char mark,
                                           const Translate& translate = {});

}  // namespace hxr4c
