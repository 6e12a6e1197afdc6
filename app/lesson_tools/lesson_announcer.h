// What the lesson tools tell a screen reader ("Alles zurückgesetzt …"): a sizeless label on
// the window whose new name goes out as an alert, as the measurement series' sentences do.
#pragma once

#include <QString>

class TForm1;

void AnnounceLesson(TForm1& form, const QString& text);

// The last sentence announced, as the screen reader was told it; empty before the first.
QString LastLessonAnnouncement(const TForm1& form);
