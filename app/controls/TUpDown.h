// -----------------------------------------------------------------------------
// File: TUpDown.h
// -----------------------------------------------------------------------------
//
// The spinner beside the year and month boxes.

#ifndef APP_CONTROLS_TUPDOWN_H_
#define APP_CONTROLS_TUPDOWN_H_

#include <QWidget>

class QLineEdit;
class QToolButton;

enum class SpinnerArrow { kUp, kDown };  // the up and the down arrow

// A spinner attached to an edit box: two arrows against the box's right edge
// that step a position by 1 within a range, without wrapping, and write it
// into the box as plain decimal text. It takes Tab focus, shown as a frame
// around both arrows, and then Up and Down (or Right and Left) step it.
// Screen readers see a spin button whose value is the box's number, and hear
// each step.
//
// Whenever the position is read, it is first taken from the box's text if the
// box has been edited since the spinner last wrote it, so typed values carry
// over. On a step the Click signal comes first, while the box still shows the
// old text and Position() already gives the stepped value (so a handler can
// see a step past the end, such as 13 for a month); the new position is
// written into the box after the handler returns, unless it called
// CancelStep().
class TUpDown : public QWidget {
  Q_OBJECT

 public:
  TUpDown(QLineEdit* associate, int min, int max, int position, QWidget* parent = nullptr);

  int Position();
  void SetPosition(int position);
  int Minimum() const { return min_; }
  int Maximum() const { return max_; }

  // Steps as a click on the arrow does.
  void Step(SpinnerArrow button);

  // Called from a Click handler that failed: the step is dropped and the
  // position goes back to what the box shows.
  void CancelStep() { cancelled_ = true; }

  QToolButton* UpArrow() const { return up_; }
  QToolButton* DownArrow() const { return down_; }

 signals:
  void Click(SpinnerArrow button);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void WriteToBox();
  void ReadFromBox();
  void TellValue();

  QLineEdit* associate_;
  QToolButton* up_;
  QToolButton* down_;
  int min_;
  int max_;
  int position_;
  QString written_;  // the text this spinner last put into (or read from) the box
  bool cancelled_ = false;
  QWidget* focusFrame_;  // drawn over the arrows
};

#endif  // APP_CONTROLS_TUPDOWN_H_
