// When a window's loop may rest, and how deeply. It counts frames rather than time, so that the loop's own clock and
// its waits stay in the window. After frames in which nothing changed the loop waits for an event a little at a time,
// and after so many such rests it waits until just after each second of the calendar, which is when a countdown shows
// its next. A change that comes alone, after a rest or a while without any, such as a countdown's next second, leaves
// the loop about to rest unless the frame after it changes as well.
#pragma once

namespace Orvane {

class RestPace {
 public:
  enum class Wait { None, Short, UntilNextSecond };

  // A third of a second at 60 frames a second, then a quarter of one in short rests: the loop rests deeply some 0.6 s
  // after the last change. Each quiet frame arranges and paints the whole stage to compare it, so a longer descent, 45
  // frames and 6 short rests, cost as much as seconds of deep rest on every screen that had just come to rest.
  static constexpr int kFramesBeforeRest = 20;
  static constexpr int kRestsBeforeDeepRest = 3;
  // A change after so many frames without any counts as one that comes alone: were it to wake the loop fully, frames
  // that the machine is slow to draw could keep it from resting at all, as 45 of them then last longer than a second.
  static constexpr int kQuietBeforeALoneChange = 15;
  static constexpr int kFramesToSeeMotion = 1;

  // True when the frame follows a rest that no event ended: nothing moved meanwhile, so its time counts whole.
  bool BeginFrame();
  void EventArrived() { quietFrames = 0; }
  // Whether the frame drew a picture, and whether it was busy otherwise, such as loading what it will show.
  void EndFrame(bool drew, bool busy);

  // What the loop waits for after the frame.
  Wait NextWait() const;
  // The wait ended by an event or by its time.
  void Woken();
  void Rested();

 private:
  // Since the last event or change of the picture.
  int quietFrames = 0;
  // Waits for an event that none ended, since the last event or motion.
  int rests = 0;
  // The last frame ended in a rest that no event ended.
  bool resting = false;
  bool afterRest = false;
};

}  // namespace Orvane
