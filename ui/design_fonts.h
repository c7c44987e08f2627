#pragma once
// The fonts the windows are laid out for: Tahoma (main and descriptions windows), Consolas
// (log list, descriptions memos and labels) and Calibri (the usage text). Linux rarely has
// them, and the desktop's fallback fonts are wider: captions outgrow their check boxes and
// the usage text's rules wrap. Where a designed family is missing, a free font of the same
// or nearly the same advance widths stands in for it under the designed name, so the
// windows keep asking for "Tahoma", "Consolas" and "Calibri".

// Once, after the application object exists and before the first window is made.
void ProvideDesignFonts();

