// The accessibility events of the window while a screen reader listens. Qt only sends them
// while its platform reports an assistive technology, so this program runs in a virtual X
// server on the accessibility bus rather than on the offscreen platform.
#include <gmock/gmock.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <vector>

#include "tests/app_window_fixture.h"

namespace {

QAccessibleInterface* InterfaceOf(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// Records the accessibility events of the window while a screen reader would listen.
class ListeningScreenReader : public ShownWindow {
 protected:
  void SetUp() override {
    // The bridge learns from the bus a moment after start that a screen reader listens.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        << "no screen reader is listening on the accessibility bus";
    form = std::make_unique<ClassroomWindow>();
    form->show();
    // Without a window manager nothing else gives the window the focus.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    previous_ = QAccessible::installUpdateHandler(&ListeningScreenReader::Record);
    events().clear();
  }
  void TearDown() override { QAccessible::installUpdateHandler(previous_); }

  struct Event {
    QAccessible::Event type;
    QString object;
    bool operator==(const Event&) const = default;
  };
  static std::vector<Event>& events() {
    static std::vector<Event> recorded;
    return recorded;
  }
  // Events of one kind, by object, in the order they came.
  static QStringList Of(QAccessible::Event type) {
    QStringList objects;
    for (const Event& e : events()) {
      if (e.type == type) objects << e.object;
    }
    return objects;
  }

 private:
  static void Record(QAccessibleEvent* event) {
    events().push_back({event->type(), event->object() ? event->object()->objectName() : ""});
  }
  QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(ListeningScreenReader, EachRedrawSendsEachViewsDescriptionChangeOnce) {
  form->ScrollBar2->setFocus();
  events().clear();
  QTest::keyClick(form->ScrollBar2, Qt::Key_Right);
  EXPECT_EQ(Of(QAccessible::DescriptionChanged),
            (QStringList{"PaintBox1", "PaintBox3", "ScrollBar2"}));
  EXPECT_EQ(Of(QAccessible::ValueChanged), QStringList{"ScrollBar2"});

  // The angle redraws the setup view as well.
  form->ScrollBar1->setFocus();
  events().clear();
  QTest::keyClick(form->ScrollBar1, Qt::Key_Up);
  EXPECT_EQ(Of(QAccessible::DescriptionChanged),
            (QStringList{"PaintBox1", "PaintBox3", "PaintBox2", "ScrollBar1"}));
  EXPECT_EQ(Of(QAccessible::ValueChanged), QStringList{"ScrollBar1"});

  // Through the value interface: the same events as a key.
  events().clear();
  InterfaceOf(form->ScrollBar3)->valueInterface()->setCurrentValue(40);
  EXPECT_EQ(Of(QAccessible::DescriptionChanged),
            (QStringList{"PaintBox1", "PaintBox3", "ScrollBar3"}));

  // A key at the end of the range redraws nothing and says nothing.
  form->ScrollBar3->setFocus();
  QTest::keyClick(form->ScrollBar3, Qt::Key_End);
  events().clear();
  QTest::keyClick(form->ScrollBar3, Qt::Key_End);
  EXPECT_TRUE(Of(QAccessible::DescriptionChanged).isEmpty());
  EXPECT_TRUE(Of(QAccessible::ValueChanged).isEmpty());
}

// Recording speaks its sentence through the announcer as an alert, without moving the focus.
TEST_F(ListeningScreenReader, RecordingAnnouncesTheMeasurement) {
  form->ScrollBar2->setFocus();
  events().clear();
  QTest::keyClick(form->ScrollBar2, Qt::Key_F9);
  EXPECT_EQ(Of(QAccessible::Alert), QStringList{"SeriesAnnouncer"});
  auto* announcer = form->findChild<QWidget*>(QStringLiteral("SeriesAnnouncer"));
  ASSERT_NE(announcer, nullptr);
  EXPECT_EQ(InterfaceOf(announcer)->text(QAccessible::Name),
            QStringLiteral("Messwert 1 \u00FCbernommen: 50 \u00B0, \u0394\u03BB = 0,867 pm"));
  EXPECT_TRUE(form->ScrollBar2->hasFocus());
}

}  // namespace
