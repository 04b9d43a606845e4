#pragma once

class QPainter;
class QRectF;

namespace corvane::skin {

// The shapes drawn on the skin's buttons and pictures.
enum class Glyph {
    None, Play, Pause, Stop, Repeat, NoRepeat, Cue, Cross, Plus, Minus, Tick, Bin, Back, Forward,
    Star, StarOff, ListView, AddFolder, AddFile, Help, CheckBox, CheckBoxTicked, Note, VolumeFill, VolumeTrough,
    DanceUp, DanceDown,
};

enum class Palette { Window, Panel, Controls, Inset, Accent, Button, Tab };

// A round button with its glyph, plain or lit.
void drawButton(QPainter& painter, const QRectF& area, Glyph glyph, bool lit);
// A background: a soft vertical gradient with a fine top highlight.
void drawBackground(QPainter& painter, const QRectF& area, Palette palette);
// A picture that is neither (check box, volume bar, help, the music tab's button).
void drawPlain(QPainter& painter, const QRectF& area, Glyph glyph, Palette palette);

} // namespace corvane::skin
