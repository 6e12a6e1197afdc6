// The pictures that the maker writes, each made from its description.
#pragma once

#include <QImage>

#include "pictures/maker/icon_design.h"  // the application icon at every size

QImage MakeSetupPicture();     // 418 x 418: the setup view's background
QImage MakeSpectrumPicture();  // 735 x 241: the spectrum's background with its axis
QImage MakeDiagramPicture();   // 480 x 340: the momentum diagram's background
QImage MakeInfoPicture();      // 768 x 482: the info overlay's explanation
