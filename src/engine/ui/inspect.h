#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ui.h"

/// What a player could see and press now, for tools and tests. Lists are in the order of drawing.
namespace dz::inspect {

/// The names of the controls that a finger could press, scrolling allowed: not hidden, covered or disabled.
std::vector<std::string> controls(Ui& ui);
/// Scrolls such a control into view and gives a point of the screen that presses it; nothing if there is none.
std::optional<Vec2> reach(Ui& ui, std::string_view control);

/// Each shown label that is not empty, without its tags.
std::vector<std::string> texts(Ui& ui);
/// The smallest text that a player is asked to read, in design pixels.
inline constexpr float kLegibleSize = 20;
/// The least contrast between a text and what lies right behind its letters.
inline constexpr float kLegibleContrast = 4.5f;
/// Those that overflow their box even when shrunk, cut a word, lack a glyph, or are drawn smaller than legible.
std::vector<std::string> clipped(Ui& ui);
/// The thinnest rim that carries an outlined text on its own, whatever lies behind it.
inline constexpr float kCarryingRim = 2.5f;
/// Those that are drawn faded, outlined in a colour that its rim does not carry, or plain in one that does not stand
/// out from the plate behind them.
std::vector<std::string> faint(Ui& ui);
/// Those set to start on their language's side, and given more room than they fill, that start at the end of their
/// row: their words read one way and the row the other, so they end pressed against what follows them.
std::vector<std::string> backwards(Ui& ui);
/// The texts in the world, on a camera of any size, that are drawn smaller than legible, lack a glyph, or have no rim
/// that carries them over whatever ground lies behind.
std::vector<std::string> illegible_in_world(Scene& scene);
/// The names of the active widgets that are marked as panels.
std::vector<std::string> panels(Ui& ui);

}  // namespace dz::inspect
