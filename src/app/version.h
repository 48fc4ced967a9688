// The program's name and version, as the window's title and the about box show them.
#pragma once

inline constexpr char kProgramTitle[] = "Kelvora Ver. 1.0";
inline constexpr char kProgramVersion[] = "1.0";
