// Reports SDL's mouse, keyboard and text events to the world's Input. SDL presents the first finger as the mouse.
#pragma once

union SDL_Event;

namespace Orvane {

class Input;
class Window;

void FeedInput(Input& input, const SDL_Event& event, const Window& window);

}  // namespace Orvane
