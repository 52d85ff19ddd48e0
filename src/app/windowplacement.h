#pragma once

#include <QSize>

class QWidget;

// Opens a top-level window at an outer size (frame and title bar included), centred on the
// primary screen. The window manager tells the frame's size only once the window is on the
// screen, so the window is first given the whole size and shrunk by its frame as soon as the
// frame is known. A window the user or the window manager has already resized or maximised by
// then keeps what it was given.
void placeAtOuterSize(QWidget &window, QSize outerSize);
