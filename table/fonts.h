#pragma once

namespace kirra {

// Lets the classic face names of the settings ("Comic Sans MS", "Courier New", "FixedSys")
// resolve to free fonts of a similar look from Debian's font packages.
void installFontSubstitutes();

}  // namespace kirra
