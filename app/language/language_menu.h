// The context menu's "Sprache / Language" submenu: every language Gammastreu has, each
// named in itself, the current one checked. Its title stays in both words, so that a user
// who cannot read the current language still finds it.
#pragma once

class QMenu;

void AddLanguageMenu(QMenu& menu);
