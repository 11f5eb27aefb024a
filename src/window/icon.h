#pragma once

#include <QIcon>

// The window's icon: the maker's mark "Qvl" in black on a yellow tile with a grey rim.
QIcon qvlIcon();
