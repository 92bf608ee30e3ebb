#pragma once

#include <initializer_list>

#include "data/text_id.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"
#include "presentation/palette.h"

namespace dz {

class DataManager;

/// What a label says: a text as it stands, or a `TextId`, which then follows the language.
struct Caption {
  Caption() = default;
  Caption(const char* text) : literal(text) {}
  Caption(std::string_view text) : literal(text) {}
  Caption(std::string text) : literal(std::move(text)) {}
  Caption(TextId text) : id(text) {}

  bool empty() const { return !id && literal.empty(); }

  std::string literal;
  std::optional<TextId> id;
};

/// Ties the interface to the language: add one to the scene before building anything with a `TextId`.
class Skin : public Component {
 public:
  Skin(Node& node, DataManager& data);

  /// Fills the label now and after each change of language, until it is given another text.
  void bind(Label& label, TextId id);
  void update(float dt) override;

 private:
  struct Binding {
    std::string text;
    RefList<Label> labels;
  };

  DataManager& data_;
  Fonts& fonts_;
  std::map<std::pair<TextList, int>, Binding> bindings_;
};

/// The game's look. Each builder adds a last child to `parent`; docs/interface.md shows them at work.
namespace skin {

using Action = std::function<void()>;

/// `control("bot_btn_event", 3)` is "bot_btn_event(3)".
std::string control(std::string_view operation, int argument);

// Containers

Box& stack(Widget& parent);
Box& row(Widget& parent, float gap = 12);
Box& column(Widget& parent, float gap = 12);
Box& grid(Widget& parent, int columns, float gap = 12);
/// Empty room: that much, or with 0 all that is spare.
Box& spacer(Widget& parent, float size = 0);
/// A column that scrolls; `.as_grid(4)` and `.as_row()` make the other kinds.
ScrollList& scroll(Widget& parent, float gap = 12);
/// Padded columns on a raised plate, in a sunken well, and on dark glass for use over the battle or a picture.
Box& card(Widget& parent);
Box& inset(Widget& parent);
Box& glass(Widget& parent);
/// A snug row on a dark capsule.
Box& pill(Widget& parent);
Box& divider(Widget& parent);

// Texts, centred unless told `.leading()`

/// 44, bold, outlined.
Label& title(Widget& parent, const Caption& text = {});
/// 30, bold.
Label& heading(Widget& parent, const Caption& text = {});
/// 26.
Label& body(Widget& parent, const Caption& text = {});
/// 22, in the quiet colour.
Label& quiet(Widget& parent, const Caption& text = {});
/// 28, bold, outlined, on one line.
Label& number(Widget& parent, const Caption& text = {});
/// A headline on a banner with folded ends; the banner is the label's `parent()`.
Label& ribbon(Widget& parent, const Caption& text, Color color = kGold);
/// A heading between two rules, above a part of a list.
Label& section(Widget& parent, const Caption& text);
/// A small coloured tag such as "NEW" or a grade; `set_background("ui_tag", color)` recolours it.
Label& tag(Widget& parent, const Caption& text, Color color = kDanger);
/// Dark text in a speech bubble whose tail points down.
Label& bubble(Widget& parent, const Caption& text = {});
void set_caption(Label& label, const Caption& text);

// Pictures

/// Fitted into a square of `size`; with 0, at its own size.
Image& image(Widget& parent, std::string_view sprite = {}, float size = 0);
/// A node at the centre of `parent` for things of the world: rigs, `SpriteRenderer`s, `Particles`.
Node& stage(Widget& parent, float zoom = 1);
/// Turning light rays and a soft glow, centred on `parent` and taking no room; add them before what they light.
Image& rays(Widget& parent, float size, Color color = kGold);
Image& glow(Widget& parent, float size, Color color = kAccent);
/// Twinkling stars over an area about the centre of `parent`.
Node& sparkles(Widget& parent, Vec2 area, Color color = kGold);
/// The red dot at the upper right corner of what can be claimed. Starts hidden.
Image& dot(Widget& parent);
/// A bobbing hand whose finger points at the centre of `parent`.
Image& hand(Widget& parent);
/// A bright rim around `parent`. Starts hidden.
Image& selection(Widget& parent, Color color = kAccent);
/// Darken `parent` under a padlock or a tick, and let touches through. They start hidden.
struct Lock {
  Box* root;
  Label* label;
};
Lock lock(Widget& parent, const Caption& reason = {});
Box& claimed(Widget& parent);
/// The lobby's drifting night sky, over the whole window.
Box& backdrop(Widget& parent);
/// Fills `parent`: add it before the buttons that lie over it.
Joystick& joystick(Widget& parent);

// Buttons. They are rows, so more can be added after the caption, which is `label`.

enum class Tone { primary, secondary, quiet, danger, good };

Button& button(Widget& parent, Tone tone, std::string name, const Caption& text, Action action = {});
Button& primary(Widget& parent, std::string name, const Caption& text, Action action = {});
Button& secondary(Widget& parent, std::string name, const Caption& text, Action action = {});
Button& quiet_button(Widget& parent, std::string name, const Caption& text, Action action = {});
Button& danger(Widget& parent, std::string name, const Caption& text, Action action = {});
void set_tone(Button& button, Tone tone);
/// 88 square, with the picture `icon`.
Button& icon_button(Widget& parent, std::string name, std::string_view sprite, Action action = {},
                    Tone tone = Tone::quiet);
/// A picture over a small caption, with no plate: for the lobby's shortcuts and its bottom bar.
Button& shortcut(Widget& parent, std::string name, std::string_view sprite, const Caption& text, Action action = {});
/// A card that is tapped as a whole.
Button& card_button(Widget& parent, std::string name, Action action = {});
/// No look of its own: a stack to fill with anything.
Button& hotspot(Widget& parent, std::string name, Action action = {});
/// Takes a tap anywhere in the window, and shows a blinking `hint` near the bottom.
Button& tap_anywhere(Widget& parent, std::string name, const Caption& hint, Action action = {});

/// An optional caption (`button->label`) over a currency's icon (`button->icon`) and a price.
struct PriceButton {
  Button* button;
  Label* price;

  /// A price that cannot be paid is red; the button stays pressable.
  void set(std::string_view text, bool affordable = true) const;
};
PriceButton price_button(Widget& parent, std::string name, const Caption& text, std::string_view currency_sprite,
                         Action action = {}, Tone tone = Tone::primary);

/// Tab `i` has the control name `operation(i)`. A tap only calls back: `select` is what moves the highlight.
struct Tabs {
  Box* root;
  std::vector<Button*> buttons;

  void select(int index) const;
};
Tabs tabs(Widget& parent, std::string_view operation, const std::vector<Caption>& captions,
          const std::function<void(int)>& on_tap);

// Values

/// A bar as wide as its column or, told to `grow`, its row. `trail` is a pale second bar behind `bar`, at first empty.
struct Gauge {
  Box* root;
  Image* trail;
  Image* bar;
  Label* label;

  void set(float share) const { bar->fill_amount = share; }
  void set(float share, std::string_view text) const;
};
Gauge gauge(Widget& parent, Color color = kAccent, float height = 34);

/// An icon and an amount.
struct Chip {
  Box* root;
  Image* icon;
  Label* amount;

  void set(std::string_view sprite, std::string_view text) const;
};
/// Side by side on a capsule.
Chip chip(Widget& parent, std::string_view sprite = {}, const Caption& amount = {});
/// On a square tile, the amount along its foot.
Chip reward(Widget& parent, std::string_view sprite = {}, const Caption& amount = {}, float size = 112);

/// A row of level lights.
struct Pips {
  Box* root;
  std::vector<Image*> lights;

  void set(int lit, Color color = kGold) const;
};
Pips pips(Widget& parent, int count, float size = 20);

enum class Frame { chipset, hchipset, drone, pet, artifact };

/// "frame_drone_3"; a grade out of range counts as the nearest.
std::string frame_sprite(Frame kind, int grade);
/// The glow and shine of a grade (null for the plain ones), and of a chipset with a mod.
const Material* grade_material(int grade);
const Material* mod_material();

/// An item's icon in the frame of its kind and grade, with an optional `note` (a level, a count) along its foot.
struct Item {
  Box* root;
  Image* frame;
  Image* icon;
  Label* note;

  void set(Frame kind, int grade, std::string_view sprite, bool modded = false) const;
  /// An empty socket.
  void set_empty() const;
};
Item item(Widget& parent, float size = 128);

// Whole screens. All start hidden, block what lies under them, and are listed as panels under `name`.

struct Popup {
  Box* root;
  Box* window;
  Label* title;
  /// A column; it scrolls if it outgrows the screen.
  ScrollList* body;
  /// A row under the body that never scrolls away; tell its buttons to `grow`.
  Box* footer;
  /// Named `close`; hides the popup until it is bound to something else.
  Button* close;

  void show() const { root->show(); }
  void hide() const { root->hide(); }
  bool active() const { return root->active(); }
};
/// A window over a dimmed screen.
Popup popup(Widget& parent, std::string_view name, const Caption& title, float width = 640);
/// The same parts over the whole screen, on the backdrop, with the title and a back arrow on top.
Popup page(Widget& parent, std::string_view name, const Caption& title);
/// A padded, centred column straight on a dimmed screen: for offers, results and reveals.
Box& overlay(Widget& parent, std::string_view name, float dim = 0.86f);
/// A bare stack that fills `parent` and, unlike the others, lets touches through: for a HUD or a tab's contents.
Box& layer(Widget& parent, std::string_view name);

}  // namespace skin
}  // namespace dz
