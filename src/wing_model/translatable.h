#pragma once
// Marks a text a person reads, in a layer without a toolkit: the text itself, unchanged (English),
// and a note for Qt's lupdate, which collects it under `context` for the translators. The window
// looks the text up under the same context when it shows it.
#define HXR4C_TRANSLATABLE(context, text) text
