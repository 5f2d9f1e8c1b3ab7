#pragma once
// The bare window's copy of the geometry of the program's form
// (app/Tessaloom.form, the radio buttons at the framework's default size):
// the window's inner size, and each control's rectangle within its parent's
// inner area, the panel's controls within the panel. tests/app checks it
// against the form as the program builds it.
#include <QRect>
#include <QSize>

namespace bare_window {

inline constexpr QSize Client(334, 485);
inline constexpr QRect Panel1(16, 16, 305, 113);
inline constexpr QRect Verse(16, 64, 120, 19);
inline constexpr QRect PiPosition(80, 64, 120, 19);
inline constexpr QRect Edit1(16, 24, 273, 30);
inline constexpr QRect Button1(184, 64, 105, 22);
inline constexpr QRect Memo1(16, 144, 305, 297);
inline constexpr QRect Label1(16, 448, 305, 25);

}  // namespace bare_window
