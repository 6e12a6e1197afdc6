// The program's one application id, in reverse-DNS form. The desktop entry, the AppStream
// metainfo and the icons are installed under this name (packaging/CMakeLists.txt reads it
// from this line), and the window announces it to the desktop so that task bars group the
// window under the menu entry's icon.
#pragma once

inline constexpr char ApplicationId[] = "org.gammastreu.Gammastreu";
