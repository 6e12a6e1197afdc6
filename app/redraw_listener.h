// What follows a redraw of the views beyond the screen: Recalculate and DrawSetup tell the
// one listener, so the window's routines need not know who listens (the accessibility
// layer tells a listening screen reader that the views' descriptions changed).
#pragma once

class TForm1;

class RedrawListener {
 public:
  // After Recalculate redrew the momentum diagram and the spectrum of the window.
  virtual void Recalculated(TForm1& form) = 0;
  // After DrawSetup redrew the setup view of the window.
  virtual void SetupDrawn(TForm1& form) = 0;

 protected:
  ~RedrawListener() = default;
};

// The listener from now on, for the whole process; nullptr for none. It must outlive its
// registration.
void SetRedrawListener(RedrawListener* listener);
