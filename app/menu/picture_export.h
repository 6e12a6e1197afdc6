// "Bild speichern…" and "Bild kopieren": a view or the whole window as a PNG picture at a
// chosen scale, drawn afresh at that scale rather than taken from the screen, for
// worksheets and slides.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

class QMenu;
class QWidget;
class TForm1;

enum class PictureSubject { Window, Setup, Diagram, Spectrum };

// The scales offered: 1×, 2× and 300 dpi (300 / 96 = 3.125 device pixels per layout pixel).
inline constexpr double kPictureScales[] = {1.0, 2.0, 3.125};

// The view under a point of the screen, or the whole window anywhere else.
PictureSubject PictureSubjectAt(const TForm1& form, QPoint globalPos);

// The picture at the scale: a view drawn by the core from the sliders' positions, or the
// window with its controls and read-outs as the screen shows them, its views drawn at the
// scale too.
QImage RenderPicture(TForm1& form, PictureSubject subject, double scale);

// "gammastreu-spektrum-90grad-661,7keV.png": what the picture shows, at which setting.
QString SuggestedPictureName(const TForm1& form, PictureSubject subject);

// Writes the picture as PNG to path. On failure says so in a German message box over the
// window and returns false.
bool SavePicture(TForm1& form, PictureSubject subject, double scale, const QString& path);

// Asks for the file in a save dialog with the suggested name, then saves there.
void SavePictureWithDialog(TForm1& form, PictureSubject subject, double scale);

// Puts the picture on the desktop's clipboard.
void CopyPicture(TForm1& form, PictureSubject subject, double scale);

// The two submenus, "Bild speichern…" and "Bild kopieren", one entry per scale, for the
// subject.
void AddPictureMenus(QMenu& menu, TForm1& form, PictureSubject subject);
