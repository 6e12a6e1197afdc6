/*
 * Keeps a single label on the form's surface, found by its object name and made at the first
 * announcement; its text doubles as the record that LastLessonAnnouncement reads back.
 */
#include "app/lesson_tools/lesson_announcer.h"

#include <QAccessible>
#include <QLabel>

#include "app/unit1.h"

namespace {

const QString AnnouncerName = QStringLiteral("LessonAnnouncer");

QLabel* AnnouncerOf(const TForm1& form) {
  return form.Surface()->findChild<QLabel*>(AnnouncerName, Qt::FindDirectChildrenOnly);
}

}  // namespace

void AnnounceLesson(TForm1& form, const QString& text) {
  QLabel* announcer = AnnouncerOf(form);
  if (announcer == nullptr) {
    announcer = new QLabel(form.Surface());
    announcer->setObjectName(AnnouncerName);
    announcer->setGeometry(0, 0, 0, 0);
  }
  announcer->setText(text);
  announcer->setAccessibleName(text);
  // The name is set before the alert, so that a reader answering the event finds the new sentence.
  if (QAccessible::isActive()) {
    QAccessibleEvent alert(announcer, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
}

QString LastLessonAnnouncement(const TForm1& form) {
  const QLabel* announcer = AnnouncerOf(form);
  return announcer == nullptr ? QString() : announcer->text();
}
