#pragma once

// The program formats and parses numbers with a decimal comma for its whole
// run; the previous default is put back when the main window closes.
namespace numberformat {
// Saves the current default (and its decimal separator in the global state)
// and makes the Czech locale the default.
void useDecimalComma();
// Puts back the default saved by useDecimalComma().
void restoreSystemSeparator();
} // namespace numberformat
