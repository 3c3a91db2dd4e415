/*
 * Counts frames while the panel is visible and, once updateInterval seconds of real time have gone
 * by, writes their average rate to the text. FPSDisplayToggle raises a ToggleFPSDisplayEvent,
 * which reaches ToggleDisplay through the event service, so the two components need no reference
 * to one another.
 */
#include "game/widgets/text/fps_display.h"

#include "engine/application/application.h"
#include "engine/core/format.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace Orvane::Solitaire {

namespace {
constexpr int kTargetFrameRate = 60;
}

ORVANE_TYPE(ToggleFPSDisplayEvent);

ORVANE_TYPE(FPSDisplay);
void FPSDisplay::Describe(Type<FPSDisplay>& type) {
  type.Base<OVBehaviour>()
      .Field("fpsDisplayPanel", &FPSDisplay::fpsDisplayPanel)
      .Field("fpsValueText", &FPSDisplay::fpsValueText)
      .Field("updateInterval", &FPSDisplay::updateInterval)
      .Method("ToggleDisplay", &FPSDisplay::ToggleDisplay);
}

void FPSDisplay::ToggleDisplay() { fpsDisplayPanel->SetActive(!fpsDisplayPanel->ActiveSelf()); }

void FPSDisplay::HandleCreated() {
  GetWorld().Get<Application>().targetFrameRate = kTargetFrameRate;
  lastReadingTime = GetWorld().GetClock().RealTime();
  eventService->AddListener<ToggleFPSDisplayEvent>(this, &FPSDisplay::ToggleDisplay);
}

void FPSDisplay::HandleUpdate() {
  if (!fpsDisplayPanel->ActiveInHierarchy()) return;
  ++frames;
  const double now = GetWorld().GetClock().RealTime();
  const double elapsed = now - lastReadingTime;
  if (elapsed < updateInterval) return;
  // Divides by the time that really passed, not by the interval: 31 frames in 0.52 seconds read
  // 59.6. The exchange zeroes the count for the next reading.
  fpsValueText->SetText(FormatValue(std::exchange(frames, 0) / elapsed, "N1"));
  lastReadingTime = now;
}

ORVANE_TYPE(FPSDisplayToggle);
void FPSDisplayToggle::Describe(Type<FPSDisplayToggle>& type) {
  type.Base<OVBehaviour>().Method("Toggle", &FPSDisplayToggle::Toggle);
}

}  // namespace Orvane::Solitaire
