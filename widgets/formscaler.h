// SPDX-License-Identifier: MIT
#pragma once
// Rescales a window's controls in proportion when the window is resized:
// positions and sizes, fonts and button glyphs, and whatever a FormScalable
// control does with its inside (grid columns and rows). The window is never
// made smaller than its design size. Runs on the user-interface thread, as
// Qt widgets must.

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <algorithm>
#include <vector>

class FormScaler : public QObject {
  Q_OBJECT

 public:
  // `client` is the area whose children are scaled; its design size becomes
  // its minimum size.
  FormScaler(QWidget* client, QSize designSize);

  // Records the design geometry, fonts and glyph sizes of every control
  // below the client; call once the controls are in place.
  void captureDesign();

  // Lets the window go below its design size, to this share of it, where
  // the screen has no room for the design.
  void setMinimumScale(double scale);

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  QSize designSize() const { return designSize_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  // Fonts and glyphs grow with the smaller of the two factors, so that text
  // stays inside its control.
  double fontScale() const { return std::min(scaleX_, scaleY_); }

  // Scales to the client's current size.
  void rescale();

  // Maps a design rectangle to the current scale, keeping shared edges
  // shared.
  static QRect scaled(const QRect& design, double scaleX, double scaleY);
  // A pixel size goes to the nearest pixel, or down where a text fitted to
  // its control at the design size must still fit it scaled.
  enum class PixelRounding { Nearest, Down };
  static QFont scaledFont(const QFont& design, double factor, PixelRounding rounding = PixelRounding::Nearest);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Control {
    QPointer<QWidget> widget;
    QRect geometry;
    bool placed = false;  // geometry is ours to set
    QFont font;
    QSize iconSize;
  };

  void collect(QWidget* parent, bool placed);
  void applyTo(const Control& control) const;

  QWidget* client_;
  QSize designSize_;
  std::vector<Control> controls_;
  QFont clientFont_;
  bool enabled_ = true;
  double minimumScale_ = 1;
  double scaleX_ = 1;
  double scaleY_ = 1;
};
